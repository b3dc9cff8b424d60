#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "platform/async/clock.h"
#include "platform/async/timer_handle.h"

namespace kestrix::mobile {

// What the PIN page is for.
class PinModeType {
  Q_GADGET

 public:
  enum class Value { set, check };
  enum QmlValue { Set = int(Value::set), Check = int(Value::check) };
  Q_ENUM(QmlValue)
};
using PinMode = PinModeType::Value;

// "PinMode." followed by the value's name.
QString pinModeName(PinMode mode);

// The PIN page's entry: up to four digits typed on the keypad, checked or confirmed once the
// fourth arrives. Set mode asks for the PIN twice (the first entry clears 100 ms after its
// fourth digit; a different second entry shakes and starts over) and hands the confirmed PIN
// to `keep`, awaited with the entry held: a PIN that cannot be kept shakes, says so
// (notStored) and starts over. Check mode compares with the stored PIN through `matches`,
// awaited with the entry held (a miss, or a check that fails, shakes, then clears). The
// digits stay in this object: the page sees only how many there are. The page never closes
// itself; the owners of checked() and confirmed() close it.
class TheftAlarmPinEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(int mode READ modeValue CONSTANT)
  Q_PROPERTY(int length READ length NOTIFY changed)
  // Set mode, second entry.
  Q_PROPERTY(bool confirming READ confirming NOTIFY changed)
  // Set mode: the last confirmed PIN could not be kept (until the next digit).
  Q_PROPERTY(bool notStored READ notStored NOTIFY changed)

 public:
  static constexpr int kPinLength = 4;
  static constexpr std::chrono::milliseconds kShakeDuration{400};
  static constexpr std::chrono::milliseconds kFirstEntryClearDelay{100};

  // Keeps the digits as the PIN; throws when they cannot be kept.
  using Keeper = std::function<QCoro::Task<>(const QString& digits)>;
  // Set mode, confirmed PINs kept by `keep`.
  explicit TheftAlarmPinEntry(Keeper keep, platform::Clock& clock = platform::Clock::system(),
                              QObject* parent = nullptr);
  // Whether the digits are the PIN.
  using Matcher = std::function<QCoro::Task<bool>(const QString& digits)>;
  // Check mode against `matches`.
  TheftAlarmPinEntry(Matcher matches, platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  PinMode mode() const { return mode_; }
  int modeValue() const { return int(mode_); }
  int length() const { return int(entry_.size()); }
  bool confirming() const { return confirming_; }
  bool notStored() const { return notStored_; }

  // A digit key (0 to 9); ignored while four digits are entered.
  Q_INVOKABLE void pressDigit(int digit);
  // The delete key: removes the last digit, if any; ignored while a check or a keeping runs.
  Q_INVOKABLE void pressDelete();
  // Text typed on a keyboard: each digit in it (of any system shared_ui::westernDigits
  // reads) presses its digit key, in order; other characters press nothing.
  Q_INVOKABLE void typeText(const QString& text);

 signals:
  void changed();
  // The markers shake for kShakeDuration (a new shake restarts it).
  void shake();
  // Check mode: the outcome of a four-digit entry (a match at once, a miss after the shake).
  void checked(bool result);
  // Set mode: the same four digits twice, kept.
  void confirmed(const QString& pin);

 private:
  void evaluate();
  void check();
  void onChecked(bool matched);
  void store();
  void onStored(bool stored);
  void startOver();
  void afterShake(std::function<void()> then);

  PinMode mode_;
  Keeper keep_;
  Matcher matches_;
  platform::Clock& clock_;
  QString entry_;
  QString firstEntry_;
  bool confirming_ = false;
  bool notStored_ = false;
  // A check or a keeping runs, with the entry held.
  bool awaiting_ = false;
  platform::TimerHandle pending_;
};

}  // namespace kestrix::mobile
