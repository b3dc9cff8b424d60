/*
 * Tests SettingsCubit, which keeps the chosen language, the chat parameter, the in-app CTA flag
 * and a carried email date in a JSON snapshot under the key SettingsCubit. Each case builds the
 * cubit over an in-memory store with a stub device locale. A restart is modelled by building a
 * second cubit on the same store. Analytics go to a recording service that is installed fresh for
 * every test.
 */
#include <QTest>

#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/storage/await_task.h"
#include "runner/test_registry.h"

namespace tst_settings_cubit {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using kestrix::platform::test::awaitTask;

namespace {

// The lambda keeps the raw pointer, so the name must outlive it; the string literals passed here
// do.
SettingsCubit::DeviceLocale device(const char* name) {
  return [name] { return QLocale(QString::fromLatin1(name)); };
}

// A missing or unparsable snapshot yields an empty object, whose lookups give undefined values.
QJsonObject stored(const InMemorySnapshotStore& store) {
  return QJsonDocument::fromJson(store.read(QStringLiteral("SettingsCubit")).value_or(QString()).toUtf8()).object();
}

}  // namespace

class TestSettingsCubit : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
  }
  void cleanup() { installAnalyticsService(nullptr); }

  // With nothing stored the device's language is taken when it is one of the eight, else
  // English, and stored at once.
  void firstStartDetectsTheDeviceLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    // Japanese is not offered and falls back to English, and so does the C locale.
    QTest::newRow("Japanese") << "ja_JP" << "en";
    QTest::newRow("Polish") << "pl_PL" << "pl";
    // Only the language part counts: pt_BR stores pt.
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt";
    QTest::newRow("Arabic") << "ar_EG" << "ar";
    QTest::newRow("C locale") << "C" << "en";
  }
  void firstStartDetectsTheDeviceLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, code);
    InMemorySnapshotStore store;
    SettingsCubit cubit(&store, [locale] { return QLocale(locale); });
    QCOMPARE(cubit.localeCode(), code);
    QCOMPARE(stored(store).value("localeCode").toString(), code);
  }

  // Choices survive a restart; a stored language is kept whatever the device says.
  void choicesSurviveARestart() {
    InMemorySnapshotStore store;
    {
      // The inner scope destroys the first cubit before the restart, while the store lives on.
      SettingsCubit cubit(&store, device("de_DE"));
      cubit.setLocale(QStringLiteral("it"));
      cubit.setChatParameter(QStringLiteral("variant-b"));
      cubit.setCtaInAppPageShown();
    }
    SettingsCubit restarted(&store, device("fr_FR"));
    QCOMPARE(restarted.localeCode(), QStringLiteral("it"));
    QCOMPARE(restarted.state().ctaChatParameter, std::optional<QString>(QStringLiteral("variant-b")));
    QVERIFY(restarted.isCtaInAppPageShown());
    // A date that was never set is stored as JSON null rather than left out.
    QCOMPARE(stored(store).value("lastSentEmailToDesktopDate"), QJsonValue(QJsonValue::Null));
  }

  // A snapshot without the flag reads it as false; the carried date comes back unchanged.
  void olderSnapshotsRead() {
    InMemorySnapshotStore store;
    // Written before the cubit exists and with no CTA flag, as an older snapshot would be.
    awaitTask(store.write(QStringLiteral("SettingsCubit"),
                          QStringLiteral(R"({"lastSentEmailToDesktopDate":"2025-03-01","localeCode":"es"})")));
    SettingsCubit cubit(&store, device("en_US"));
    QVERIFY(!cubit.isCtaInAppPageShown());
    QCOMPARE(cubit.localeCode(), QStringLiteral("es"));
    QCOMPARE(cubit.state().lastSentEmailToDesktopDate, std::optional<QString>(QStringLiteral("2025-03-01")));
  }

  // A row of the sheet: a language stores its code; the system-default row stores the
  // device's language and is reported as "system".
  void choosingARow_data() {
    QTest::addColumn<QVariant>("row");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reported");
    QTest::newRow("Italiano") << QVariant(QStringLiteral("it")) << "it" << "it";
    // A null row means system default: the pt_PT device gives pt, which is reported as system.
    QTest::newRow("system default") << QVariant() << "pt" << "system";
  }
  void choosingARow() {
    QFETCH(QVariant, row);
    QFETCH(QString, code);
    QFETCH(QString, reported);
    InMemorySnapshotStore store;
    SettingsCubit cubit(&store, device("pt_PT"));
    // Set first so that the chosen row differs from the current code; the single tracked event
    // afterwards shows that setLocale itself reports nothing.
    cubit.setLocale(QStringLiteral("de"));
    cubit.chooseLanguage(row);
    QCOMPARE(cubit.localeCode(), code);
    QCOMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(analytics_->tracked().front().name, QStringLiteral("LanguageSelected"));
    QCOMPARE(QString::fromStdString(analytics_->tracked().front().properties.dump()),
             QStringLiteral(R"({"language":"%1"})").arg(reported));
  }

 private:
  std::shared_ptr<RecordingAnalyticsService> analytics_;
};

KESTRIX_CORE_TEST(TestSettingsCubit)

}  // namespace tst_settings_cubit

#include "tst_settings_cubit.moc"
