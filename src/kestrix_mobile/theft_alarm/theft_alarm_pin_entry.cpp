/*
 * Runs the four-digit PIN keypad as a small state machine. Key presses and typed text all go
 * through pressDigit, and the fourth digit calls evaluate, which either starts an asynchronous
 * check or runs the set-mode confirmation over two entries. The check and the keeping run as
 * detached coroutines that call back onChecked or onStored only while this object still exists,
 * and awaiting_ blocks deletion meanwhile. Each delayed follow-up is a clock_ timer whose handle
 * is stored in pending_, replacing the previous handle.
 */
#include "kestrix_mobile/theft_alarm/theft_alarm_pin_entry.h"

#include <QDebug>
#include <QPointer>

#include "platform/async/detach.h"
#include "shared_ui/fields/western_digits.h"

namespace kestrix::mobile {

QString pinModeName(PinMode mode) {
  return mode == PinMode::set ? QStringLiteral("PinMode.set") : QStringLiteral("PinMode.check");
}

TheftAlarmPinEntry::TheftAlarmPinEntry(Keeper keep, platform::Clock& clock, QObject* parent)
    : QObject(parent), mode_(PinMode::set), keep_(std::move(keep)), clock_(clock) {}

TheftAlarmPinEntry::TheftAlarmPinEntry(Matcher matches, platform::Clock& clock, QObject* parent)
    : QObject(parent), mode_(PinMode::check), matches_(std::move(matches)), clock_(clock) {}

void TheftAlarmPinEntry::pressDigit(int digit) {
  // This also drops digits while a full entry is held, during a check, a keeping or the 100 ms
  // before the first entry clears, because the entry is full then.
  if (digit < 0 || digit > 9 || entry_.size() >= kPinLength) return;
  // Any new digit hides the earlier failure to store.
  notStored_ = false;
  entry_.append(QChar(u'0' + digit));
  emit changed();
  // Example: pressing 1, 2, 3, 4 calls evaluate only on the 4.
  if (entry_.size() == kPinLength) evaluate();
}

void TheftAlarmPinEntry::pressDelete() {
  // Deleting is refused while awaiting_, so the digits handed to the matcher or keeper stay the
  // ones the page counts.
  if (entry_.isEmpty() || awaiting_) return;
  entry_.chop(1);
  emit changed();
}

void TheftAlarmPinEntry::typeText(const QString& text) {
  for (const QChar key : shared_ui::westernDigits(text)) {
    // Only ASCII 0 to 9 remain to handle after westernDigits, and each one still passes
    // pressDigit's length limit.
    if (key >= u'0' && key <= u'9') pressDigit(key.unicode() - u'0');
  }
}

void TheftAlarmPinEntry::evaluate() {
  if (mode_ == PinMode::check) {
    check();
    return;
  }
  // First entry in set mode: its digits are remembered, the page moves to the second entry, and
  // the visible digits clear after the delay.
  if (!confirming_) {
    firstEntry_ = entry_;
    confirming_ = true;
    emit changed();
    pending_ = clock_.singleShot(kFirstEntryClearDelay, this, [this] {
      entry_.clear();
      emit changed();
    });
    return;
  }
  if (entry_ == firstEntry_) {
    store();
    return;
  }
  // A second entry that differs from the first shakes, and then startOver drops both entries.
  afterShake([this] { startOver(); });
}

void TheftAlarmPinEntry::check() {
  awaiting_ = true;
  // matches_(entry_) is called right away, as an argument; with no matcher the task answers false.
  // The QPointer drops the answer if this object is gone.
  detach([](QPointer<TheftAlarmPinEntry> self, QCoro::Task<bool> matching) -> QCoro::Task<> {
    bool matched = false;
    try {
      // A matcher that throws counts as a miss, so the page shakes and clears as it does for a
      // wrong PIN.
      matched = co_await std::move(matching);
    } catch (const std::exception& error) {
      qWarning().noquote() << "TheftAlarmPinEntry: the PIN could not be checked:" << error.what();
    }
    if (self) self->onChecked(matched);
  }(this, matches_ ? matches_(entry_) : []() -> QCoro::Task<bool> { co_return false; }()),
         QStringLiteral("PIN check"));
}

void TheftAlarmPinEntry::onChecked(bool matched) {
  awaiting_ = false;
  if (matched) {
    // A match is reported at once, and the digits stay in place.
    emit checked(true);
    return;
  }
  afterShake([this] {
    entry_.clear();
    emit changed();
    emit checked(false);
  });
}

void TheftAlarmPinEntry::store() {
  awaiting_ = true;
  detach([](QPointer<TheftAlarmPinEntry> self, Keeper keep, QString pin) -> QCoro::Task<> {
    bool stored = false;
    try {
      // keep gets the copy of the digits taken when store was called.
      co_await keep(pin);
      stored = true;
    } catch (...) {
      qWarning().noquote() << "TheftAlarmPinEntry: the PIN could not be stored:"
                           << describeException(std::current_exception());
    }
    if (self) self->onStored(stored);
  }(this, keep_, entry_),
         QStringLiteral("PIN store"));
}

void TheftAlarmPinEntry::onStored(bool stored) {
  awaiting_ = false;
  if (stored) {
    // entry_ still holds the confirmed digits here, because both keys were blocked while the
    // keeping ran.
    emit confirmed(entry_);
    return;
  }
  notStored_ = true;
  emit changed();
  afterShake([this] { startOver(); });
}

void TheftAlarmPinEntry::startOver() {
  entry_.clear();
  firstEntry_.clear();
  confirming_ = false;
  emit changed();
}

void TheftAlarmPinEntry::afterShake(std::function<void()> then) {
  emit shake();
  pending_ = clock_.singleShot(kShakeDuration, this, std::move(then));
}

}  // namespace kestrix::mobile
