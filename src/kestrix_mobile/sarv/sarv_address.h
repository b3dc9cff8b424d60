#pragma once

#include <QString>
#include <QStringList>

namespace kestrix::mobile {

// What the breach monitor's screens read of one monitored address at a moment (the stored
// scan item as the address's model reports it).
struct SarvAddress {
  QString id;
  QString email;
  bool verified = false;
  bool hasBreaches = false;
  bool needVerifying = false;
  bool codeSent = false;
  // The service has scanned the address (the model's isScanned). Until then its counts
  // are no verdict: no page shows it as safe.
  bool scanned = false;
  // The account's own address (the one the user signed in with).
  bool accountAddress = false;
  int allBreachCount = 0;
  int foundBreachCount = 0;
  QStringList types;
};

}  // namespace kestrix::mobile
