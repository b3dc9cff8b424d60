#include "kestrix_mobile/theft_alarm/theft_alarm_pin_entry.h"

namespace kestrix::mobile {

QString pinModeName(PinMode mode) {
  return mode == PinMode::set ? QStringLiteral("PinMode.set") : QStringLiteral("PinMode.check");
}

TheftAlarmPinEntry::TheftAlarmPinEntry(platform::Clock& clock, QObject* parent)
    : QObject(parent), mode_(PinMode::set), clock_(clock) {}

TheftAlarmPinEntry::TheftAlarmPinEntry(std::function<bool(const QString&)> matches, platform::Clock& clock,
                                       QObject* parent)
    : QObject(parent), mode_(PinMode::check), matches_(std::move(matches)), clock_(clock) {}

void TheftAlarmPinEntry::pressDigit(int digit) {
  if (digit < 0 || digit > 9 || entry_.size() >= kPinLength) return;
  entry_.append(QChar(u'0' + digit));
  emit changed();
  if (entry_.size() == kPinLength) evaluate();
}

void TheftAlarmPinEntry::pressDelete() {
  if (entry_.isEmpty()) return;
  entry_.chop(1);
  emit changed();
}

void TheftAlarmPinEntry::evaluate() {
  if (mode_ == PinMode::check) {
    if (matches_ && matches_(entry_)) {
      emit checked(true);
      return;
    }
    afterShake([this] {
      entry_.clear();
      emit changed();
      emit checked(false);
    });
    return;
  }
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
    emit confirmed(entry_);
    return;
  }
  afterShake([this] {
    entry_.clear();
    firstEntry_.clear();
    confirming_ = false;
    emit changed();
  });
}

void TheftAlarmPinEntry::afterShake(std::function<void()> then) {
  emit shake();
  pending_ = clock_.singleShot(kShakeDuration, this, std::move(then));
}

}  // namespace kestrix::mobile
