/*
 * Keeps the process-wide Connectivity in a QPointer, which turns null when that object is
 * destroyed. The next call to connectivity() then creates a fresh default.
 */
#include "platform/connectivity/active_connectivity.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/connectivity/network_information_connectivity.h"

namespace kestrix::platform {
namespace {

QPointer<Connectivity>& slot() {
  static QPointer<Connectivity> connectivity;
  return connectivity;
}

}  // namespace

void installConnectivity(Connectivity* connectivity) { slot() = connectivity; }

Connectivity& connectivity() {
  if (!slot()) slot() = new NetworkInformationConnectivity(QCoreApplication::instance());
  return *slot();
}

}  // namespace kestrix::platform
