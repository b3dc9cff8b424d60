#include <QTest>

#include "kestrix_core/device/geo_service_settings.h"
#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_geo_service_settings {

using namespace kestrix::core;
using kestrix::platform::AppSettings;

class TestGeoServiceSettings : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { AppSettings::clear(); }

  void buildValuesAreTheShippedOnes() {
    const GeoServiceSettings settings = GeoServiceSettings::fromSettings();
    QCOMPARE(settings.baseUrl.scheme(), "https");
    QCOMPARE(settings.serviceKey, "Qm3vHx8KpT2nWc5R");
    QCOMPARE(settings.timeout, std::chrono::milliseconds(15000));
    QCOMPARE(settings.authorization(), "Basic dcb98e8deab9f6b034411220d900f67e16e2eb0c");
  }

  void settingsOverrideHostAndKey() {
    AppSettings::set("geo.baseUrl", "http://127.0.0.1:8080");
    AppSettings::set("geo.serviceKey", "other-key");
    const GeoServiceSettings settings = GeoServiceSettings::fromSettings();
    QCOMPARE(settings.resolveGeoUrl(), QUrl("http://127.0.0.1:8080/v1/resolve_geo"));
    QCOMPARE(settings.authorization(), "Basic 4af8a25eb1244eb23efe2db258eb9b41f0bb57b5");
  }

  void lookupAddress_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("lookup");
    QTest::newRow("host") << "https://geo.example" << "https://geo.example/v1/resolve_geo";
    QTest::newRow("slash") << "https://geo.example/" << "https://geo.example/v1/resolve_geo";
    QTest::newRow("path") << "https://geo.example/api/" << "https://geo.example/api/v1/resolve_geo";
  }
  void lookupAddress() {
    QFETCH(QString, base);
    QFETCH(QString, lookup);
    GeoServiceSettings settings;
    settings.baseUrl = QUrl(base);
    QCOMPARE(settings.resolveGeoUrl(), QUrl(lookup));
  }
};

KESTRIX_CORE_TEST(TestGeoServiceSettings)

}  // namespace tst_geo_service_settings

#include "tst_geo_service_settings.moc"
