#pragma once

#include <optional>

#include "kestrix_core/spy_cam_detector/spy_cam_detector_repo.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_cubit.h"
#include "platform/async/fake_clock.h"
#include "platform/connectivity/recording_wifi_info.h"
#include "platform/connectivity/simulated_connectivity.h"
#include "platform/local_network/recording_http_status_prober.h"
#include "platform/local_network/recording_icmp_sweeper.h"
#include "platform/permissions/recording_permission_service.h"

// The hidden-camera detector's repository and state holder over recording device services:
// on Wi-Fi at 10.0.0.5 ("Home"), both permissions granted (the local-network probe of the
// device's own address is refused, as a reachable phone without a web server answers), and
// nobody on the network until the test says so.
struct SpyCamFixture {
  SpyCamFixture() : dashboard(clock), store(clock) {
    using namespace kestrix::platform;
    permissions.setStatus(Permission::location, PermissionStatus::granted);
    repo.emplace(store.openMemoryBox<kestrix::core::BaseDashboardSettings>(QStringLiteral("repos_settings_key")),
                 kestrix::core::SpyCamDetectorRepo::Services{connectivity, wifi, permissions, sweeper, prober}, clock);
    cubit.emplace(*repo, connectivity, lifecycle);
  }

  // Hosts of 10.0.0.0/24 that answer the ping; those in `suspicious` serve a page with 200.
  void setNetwork(const QList<int>& answering, const QList<int>& suspicious = {}) {
    sweeper.setAnsweringHosts(answering);
    for (int host : suspicious) prober.setOutcome(host, kestrix::platform::ProbeOutcome{200, std::nullopt});
  }

  void setLocalNetworkGranted(bool granted) {
    using kestrix::platform::ProbeFailure;
    prober.setOutcome(5, {std::nullopt, granted ? ProbeFailure::refused : ProbeFailure::accessDenied});
  }

  kestrix::platform::FakeClock clock;
  DashboardFixture dashboard;
  kestrix::platform::RecordStore store;
  kestrix::platform::SimulatedConnectivity connectivity{{kestrix::platform::ConnectionKind::Wifi}};
  kestrix::platform::RecordingWifiInfo wifi{QStringLiteral("10.0.0.5"), QStringLiteral("Home")};
  kestrix::platform::RecordingPermissionService permissions;
  kestrix::platform::RecordingIcmpSweeper sweeper;
  kestrix::platform::RecordingHttpStatusProber prober;
  kestrix::platform::Broadcast<kestrix::platform::AppLifecycleState> lifecycle;
  std::optional<kestrix::core::SpyCamDetectorRepo> repo;
  std::optional<kestrix::mobile::SpyCamDetectorCubit> cubit;
};
