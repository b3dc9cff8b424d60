#pragma once

#include <QString>
#include <memory>

namespace kestrix::fakes {
class FakeAnalyticsSettingsServer;
class FakeGeoServer;
class LocalAccountServices;
}  // namespace kestrix::fakes

namespace kestrix::host {

// The servers the App talks to, played on 127.0.0.1 when no server settings are given, so
// the App runs offline on one machine: the account backend (codes go to the log), profile,
// identify and content-delivery services, the geo-location service and the analytics
// vendor's settings endpoint. Starting them points
// the App's settings at them. The accounts (users and sessions) are kept in `accountsFile`
// between runs; `fresh` forgets what it holds first.
class LocalServices {
 public:
  LocalServices(const QString& accountsFile, bool fresh);
  ~LocalServices();

 private:
  std::unique_ptr<fakes::LocalAccountServices> accounts_;
  std::unique_ptr<fakes::FakeGeoServer> geo_;
  std::unique_ptr<fakes::FakeAnalyticsSettingsServer> analyticsSettings_;
};

}  // namespace kestrix::host
