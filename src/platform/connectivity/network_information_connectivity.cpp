/*
 * Turns Qt's QNetworkInformation reachability and transport medium into a one-element list of
 * connection kinds. The constructor loads a back end (or reuses one already loaded), subscribes to
 * both change signals and refreshes once; each refresh maps the current pair through kindsFor and
 * hands it to update(), which ignores unchanged lists. The list starts as [Other], which stays
 * when no back end loads.
 */
#include "platform/connectivity/network_information_connectivity.h"

#include <QLoggingCategory>

namespace kestrix::platform {
namespace {

Q_LOGGING_CATEGORY(lcConnectivity, "kestrix.connectivity")

using Reachability = QNetworkInformation::Reachability;
using TransportMedium = QNetworkInformation::TransportMedium;

QNetworkInformation* loadBackend() {
  // A back end loaded elsewhere in the process is reused; only without one is a load by the
  // Reachability feature tried.
  if (!QNetworkInformation::instance() &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
    qCWarning(lcConnectivity) << "No network-information back end; connectivity is unknown";
  }
  return QNetworkInformation::instance();
}

}  // namespace

NetworkInformationConnectivity::NetworkInformationConnectivity(QObject* parent)
    : Connectivity({ConnectionKind::Other}, parent) {
  QNetworkInformation* information = loadBackend();
  // Without a back end nothing is connected and the list stays [Other]; refresh() reads the
  // instance unchecked, so it must not run here.
  if (!information) return;
  connect(information, &QNetworkInformation::reachabilityChanged, this,
          &NetworkInformationConnectivity::refresh);
  connect(information, &QNetworkInformation::transportMediumChanged, this,
          &NetworkInformationConnectivity::refresh);
  // Reads the back end's present state at once, so current() is right before the first change
  // signal.
  refresh();
}

void NetworkInformationConnectivity::refresh() {
  const QNetworkInformation* information = QNetworkInformation::instance();
  update(kindsFor(information->reachability(), information->transportMedium()));
}

QList<ConnectionKind> NetworkInformationConnectivity::kindsFor(Reachability reachability,
                                                               TransportMedium medium) {
  // Reachability decides first: Disconnected over Wi-Fi gives [None]. Only Local, Site or Online
  // go on to the medium, e.g. Online over Cellular gives [Mobile].
  if (reachability == Reachability::Disconnected) return {ConnectionKind::None};
  if (reachability == Reachability::Unknown) return {ConnectionKind::Other};
  switch (medium) {
    case TransportMedium::Ethernet:
      return {ConnectionKind::Ethernet};
    case TransportMedium::WiFi:
      return {ConnectionKind::Wifi};
    case TransportMedium::Cellular:
      return {ConnectionKind::Mobile};
    case TransportMedium::Bluetooth:
      return {ConnectionKind::Bluetooth};
    case TransportMedium::Unknown:
      break;
  }
  // Reached for an Unknown medium and any medium not named above, e.g. Site with Unknown gives
  // [Other].
  return {ConnectionKind::Other};
}

}  // namespace kestrix::platform
