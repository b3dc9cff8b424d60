#include <QTest>
#include <optional>

#include "kestrix_core/remote_config/flow_resolver.h"
#include "runner/test_registry.h"

namespace tst_flow_resolver {

using namespace kestrix::core;
using kestrix::platform::RemoteConfigValue;
using kestrix::platform::RemoteConfigValues;

namespace {

struct Dashboard : ScanResultsSource {
  bool scanned = false;
  bool hasScanResults() const override { return scanned; }
};

struct Attribution : InstallAttributionSource {
  bool organic = true;
  std::optional<QString> iteration;
  bool isOrganic() const override { return organic; }
  std::optional<QString> getIteration() const override { return iteration; }
};

}  // namespace

class TestFlowResolver : public QObject {
  Q_OBJECT

 private slots:
  void answers_data() {
    QTest::addColumn<QString>("inAppFlow");  // empty: no value read
    QTest::addColumn<bool>("organic");
    QTest::addColumn<QString>("iteration");  // empty: none
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<bool>("onboarding");
    QTest::addColumn<bool>("loginButton");
    QTest::addColumn<bool>("activationFlow");
    QTest::addColumn<bool>("scanFlow");
    QTest::newRow("nothing read: sign-in, walkthrough")
        << "" << true << "" << false << false << true << true << false;
    QTest::newRow("in-app flow, organic") << "true" << true << "" << false << true << true << true
                                          << false;
    QTest::newRow("campaign install hides login") << "1" << false << "x" << false << true << false
                                                  << true << false;
    QTest::newRow("scan-flow iteration") << "TRUE" << false << "in-app-scan-flow" << false << true
                                         << false << true << true;
    QTest::newRow("other iteration") << "true" << true << "in-app-scan-flow-2" << false << true
                                     << true << true << false;
    QTest::newRow("scanned dashboard") << "false" << true << "" << true << false << true << false
                                       << false;
  }
  void answers() {
    QFETCH(QString, inAppFlow);
    QFETCH(bool, organic);
    QFETCH(QString, iteration);
    QFETCH(bool, scanned);
    RemoteConfigValues values;
    if (!inAppFlow.isEmpty()) {
      values.insert("is_in_app_flow_enabled", RemoteConfigValue::fromString(inAppFlow));
    }
    Dashboard dashboard;
    dashboard.scanned = scanned;
    Attribution attribution;
    attribution.organic = organic;
    if (!iteration.isEmpty()) attribution.iteration = iteration;

    const FlowResolver resolver(dashboard, RemoteConfig(values), attribution);
    QTEST(resolver.needShowInAppOnboarding(), "onboarding");
    QTEST(resolver.isLoginButtonVisible(), "loginButton");
    QTEST(resolver.needShowActivationFlow(), "activationFlow");
    QTEST(resolver.isScanFlowEnabled(), "scanFlow");
    QVERIFY(!resolver.isSignUp());
  }

  void answersFollowTheDashboardAndAttributionAsTheyChange() {
    Dashboard dashboard;
    Attribution attribution;
    const FlowResolver resolver(dashboard, RemoteConfig(), attribution);
    QVERIFY(resolver.needShowActivationFlow());
    dashboard.scanned = true;
    QVERIFY(!resolver.needShowActivationFlow());
    attribution.iteration = "in-app-scan-flow";
    QVERIFY(resolver.isScanFlowEnabled());
  }
};

KESTRIX_CORE_TEST(TestFlowResolver)

}  // namespace tst_flow_resolver

#include "tst_flow_resolver.moc"
