#pragma once

#include <QJSValue>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace kestrix::mobile {

// What the sign-in screens ask outside their state; in QML the singleton `LoginFlowRules`.
class LoginFlowRules : public QObject {
  Q_OBJECT
  Q_PROPERTY(QUrl termsOfUseUrl READ termsOfUseUrl CONSTANT)
  Q_PROPERTY(QUrl privacyPolicyUrl READ privacyPolicyUrl CONSTANT)

 public:
  using QObject::QObject;

  QUrl termsOfUseUrl() const;
  QUrl privacyPolicyUrl() const;

  // Exactly the configured review address (as typed: no case folding, no trimming).
  Q_INVOKABLE bool isReviewAddress(const QString& email) const;
  // The resend clock for `secondsLeft` (300 .. 1) as [minutes, seconds], two digits each:
  // one second less than what is left, so 300 reads 04:59 and 1 reads 00:00.
  Q_INVOKABLE static QStringList resendClock(int secondsLeft);
  // Reports a screen's event, with `properties` (an object) when given.
  Q_INVOKABLE void track(const QString& eventName, const QJSValue& properties = QJSValue()) const;
};

}  // namespace kestrix::mobile
