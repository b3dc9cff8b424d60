#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

class UrlLauncher;

// The phone's in-app review service as this device has it: the product's page in an app
// store, opened through the URL launcher. It is available only when a store address is
// set (the setting "review.storeAddress"); "{appStoreId}" in the address is replaced by
// the store identifier.
class InAppReview {
 public:
  InAppReview(UrlLauncher& launcher, QString storeAddress);

  bool isAvailable() const { return !storeAddress_.isEmpty(); }
  // Opens the store page of `appStoreId`; true when an app took it. Nothing happens (false)
  // when the review is not available. Failures of the launcher propagate.
  QCoro::Task<bool> openStoreListing(QString appStoreId);

 private:
  UrlLauncher& launcher_;
  QString storeAddress_;
};

}  // namespace kestrix::platform
