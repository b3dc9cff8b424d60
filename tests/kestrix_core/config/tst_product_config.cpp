/*
 * Checks the process-wide product configuration across three cases that share one global, so their
 * declaration order matters. Reads through the facades throw until CoreConfig::setGlobal is
 * called. After that they answer values built from the product.domain setting. A later change to
 * that setting leaves values already read as they were, and a second setGlobal is refused.
 */
#include <QTest>
#include <functional>
#include <stdexcept>

#include "kestrix_core/config/application_core_config.h"
#include "kestrix_core/config/product_facades.h"
#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_product_config {

using namespace kestrix::core;

namespace {

// Runs the read and returns the message of any std::exception it throws, or an empty string when
// it returns normally, so each read can be compared in one line.
QString failureOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

}  // namespace

// One process-wide configuration: the cases run in order, before and after it is set.
class TestProductConfig : public QObject {
  Q_OBJECT

 private slots:
  void readsBeforeTheConfigurationFail() {
    const QString expected = "CoreConfig is not initialized";
    QCOMPARE(failureOf([] { Legal::eulaUrl(); }), expected);
    QCOMPARE(failureOf([] { Legal::legalHostName(); }), expected);
    QCOMPARE(failureOf([] { Product::appStoreId(); }), expected);
    QCOMPARE(failureOf([] { MixpanelConfig::fromProductConfig(); }), expected);
    // The share text is the one read in this case that answers before any configuration exists.
    QVERIFY(AppsFlyerConfig::shareAppText().startsWith("Hey! I found this app called Kestrix Anti Spy"));
  }

  void readsAfterTheConfigurationAnswerItsValues() {
    kestrix::platform::AppSettings::set("product.domain", "legal.example.org");
    CoreConfig::setGlobal(std::make_shared<ApplicationCoreConfig>());
    QCOMPARE(Legal::legalHostName(), QStringLiteral("https://legal.example.org"));
    QCOMPARE(Legal::eulaUrl(), QStringLiteral("https://legal.example.org/eula"));
    QCOMPARE(Legal::privacyPolicyUrl(), QStringLiteral("https://legal.example.org/privacy-policy"));
    QCOMPARE(Product::productName(), QStringLiteral("Kestrix"));
    const MixpanelConfig mixpanel = MixpanelConfig::fromProductConfig();
    // Only the token's length, 32 characters, is checked, not its value.
    QCOMPARE(mixpanel.token.size(), 32);
    QVERIFY(!mixpanel.trackAutomaticEvents && !mixpanel.optOutTrackingDefault && !mixpanel.useIPv6);
  }

  void valuesAreKeptOnceRead() {
    // Changing the setting after the first read must not change the answer: the URL still uses
    // legal.example.org.
    kestrix::platform::AppSettings::set("product.domain", "changed.example.org");
    QCOMPARE(Legal::eulaUrl(), QStringLiteral("https://legal.example.org/eula"));
    // A second setGlobal throws std::logic_error instead of replacing the global.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, CoreConfig::setGlobal(std::make_shared<ApplicationCoreConfig>()));
  }
};

KESTRIX_CORE_TEST(TestProductConfig)

}  // namespace tst_product_config

#include "tst_product_config.moc"
