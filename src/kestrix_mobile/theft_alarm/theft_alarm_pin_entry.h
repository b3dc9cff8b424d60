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
// fourth digit; a different second entry shakes and starts over); check mode compares with
// the stored PIN through `matches`, awaited with the entry held (a miss, or a check that
// fails, shakes, then clears). The digits stay in this
// object: the page sees only how many there are. The page never closes itself; the owners of
// checked() and confirmed() close it.
class TheftAlarmPinEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(int mode READ modeValue CONSTANT)
  Q_PROPERTY(int length READ length NOTIFY changed)
  // Set mode, second entry.
  Q_PROPERTY(bool confirming READ confirming NOTIFY changed)

 public:
  static constexpr int kPinLength = 4;
  static constexpr std::chrono::milliseconds kShakeDuration{400};
  static constexpr std::chrono::milliseconds kFirstEntryClearDelay{100};

  // Set mode.
  explicit TheftAlarmPinEntry(platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);
  // Whether the digits are the PIN.
  using Matcher = std::function<QCoro::Task<bool>(const QString& digits)>;
  // Check mode against `matches`.
  TheftAlarmPinEntry(Matcher matches, platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  PinMode mode() const { return mode_; }
  int modeValue() const { return int(mode_); }
  int length() const { return int(entry_.size()); }
  bool confirming() const { return confirming_; }

  // A digit key (0 to 9); ignored while four digits are entered.
  Q_INVOKABLE void pressDigit(int digit);
  // The delete key: removes the last digit, if any; ignored while a check runs.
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
  // Set mode: the same four digits twice.
  void confirmed(const QString& pin);

 private:
  void evaluate();
  void check();
  void onChecked(bool matched);
  void afterShake(std::function<void()> then);

  PinMode mode_;
  Matcher matches_;
  platform::Clock& clock_;
  QString entry_;
  QString firstEntry_;
  bool confirming_ = false;
  bool checking_ = false;
  platform::TimerHandle pending_;
};

}  // namespace kestrix::mobile
