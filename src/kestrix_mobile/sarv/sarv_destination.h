#pragma once

#include <QObject>

namespace kestrix::mobile {

// Where the breach monitor's navigation goes next. QML reads SarvDestination.None,
// .BreachesList, ... (the same numbers).
// - none: nothing opens (the user stopped the scan animation);
// - monitorEntry: enter the monitor as the tile does (tutorial, scan if due, then a list);
// - breachesList: the breach list ("BreachesList");
// - emailsListVerify / emailsListScan: the e-mail list ("EmailsList") in mode verifyEmail / scanEmail;
// - verifyPage: the ownership-code page of the address ("SarvVerify");
// - safeEmailPage: the page of an address without breaches ("SafeSarvEmail").
class SarvDestinationType {
  Q_GADGET

 public:
  enum class Value { none, monitorEntry, breachesList, emailsListVerify, emailsListScan, verifyPage, safeEmailPage };
  enum QmlValue {
    None = int(Value::none),
    MonitorEntry = int(Value::monitorEntry),
    BreachesList = int(Value::breachesList),
    EmailsListVerify = int(Value::emailsListVerify),
    EmailsListScan = int(Value::emailsListScan),
    VerifyPage = int(Value::verifyPage),
    SafeEmailPage = int(Value::safeEmailPage),
  };
  Q_ENUM(QmlValue)
};

using SarvDestination = SarvDestinationType::Value;

}  // namespace kestrix::mobile
