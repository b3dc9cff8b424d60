/*
 * Tests how RecommendationsProvider maps a language code to a file path, falls back to English
 * when a language file cannot be used, picks the set of areas that fits the device, and parses
 * guide records strictly. The guide_samples Assets keep files in memory and record every path
 * read, so a test can check both the result and the order of reads. A fresh recording crash
 * reporter is installed before each test and removed after it, so each fallback report can be
 * counted from zero.
 */
#include <QTest>
#include <memory>

#include "kestrix_core/common/type_exception.h"
#include "kestrix_mobile/manuals/guide_samples.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/storage/await_task.h"
#include "runner/test_registry.h"

namespace tst_recommendations_provider {

using namespace kestrix;
using mobile::Area;
using mobile::RecommendationsProvider;
using platform::test::awaitTask;
using namespace guide_samples;

namespace {

const QString kEnglish = RecommendationsProvider::kDefaultPath;
const QString kPortuguese = QStringLiteral("assets/files/recommendations-setup_pt.json");
// The device every provider here is built for: platform "ios", brand "iphone"; the set-selection
// rows below are judged against these two values.
const mobile::DeviceDescription kIphone{QStringLiteral("ios"), QStringLiteral("iphone")};

// Reduces areas to their names in order, so a whole selection is checked with one comparison; no
// areas give an empty list.
QStringList areaNames(const QList<Area>& areas) {
  QStringList names;
  for (const Area& area : areas) names.append(area.name);
  return names;
}

}  // namespace

class TestRecommendationsProvider : public QObject {
  Q_OBJECT

  std::shared_ptr<platform::RecordingCrashReporter> crashes_;

 private slots:
  // The reporter is started and then installed, so reports made during the test land in this
  // recorder.
  void init() {
    crashes_ = std::make_shared<platform::RecordingCrashReporter>();
    awaitTask(crashes_->start({QStringLiteral("dsn")}));
    platform::installCrashReporter(crashes_);
  }
  // Uninstalling stops later tests from reporting into a recorder that is about to be replaced.
  void cleanup() { platform::installCrashReporter(nullptr); }

  // A known code maps to its own file ("pt" gives kPortuguese); a code outside the supported
  // languages, such as "ja", and an empty code both give the English path.
  void picksTheFileOfTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("path");
    QTest::newRow("en") << "en" << kEnglish;
    QTest::newRow("pt") << "pt" << kPortuguese;
    QTest::newRow("ar") << "ar" << "assets/files/recommendations-setup_ar.json";
    QTest::newRow("outside the seven") << "ja" << kEnglish;
    QTest::newRow("empty") << "" << kEnglish;
  }

  void picksTheFileOfTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, path);
    QCOMPARE(RecommendationsProvider::pathFor(code), path);
  }

  // A language file that is missing, broken or without a usable set falls back to English
  // and is reported; the English file's own failure reaches the caller.
  void fallsBackToEnglishForABadLanguageFile_data() {
    // With present false the Portuguese path is never inserted, so reading it fails just as a
    // broken file would.
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("portuguese");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("not JSON") << true << QByteArray("{\"data\": [");
    QTest::newRow("android only") << true << document({set("android", "", {area("device", {1})})});
    // The only area is not one of the known areas, so the Portuguese set counts as unusable.
    QTest::newRow("area outside the six") << true << iphoneDocument({{"bluetooth", {1}}});
    // Renaming every "steps" key to "stops" leaves each record without its steps.
    QTest::newRow("steps missing") << true << QByteArray(iphoneDocument({{"device", {1}}}).replace("\"steps\"", "\"stops\""));
  }

  void fallsBackToEnglishForABadLanguageFile() {
    QFETCH(bool, present);
    QFETCH(QByteArray, portuguese);
    Assets assets;
    // English holds only "location" with guide 7, so getting ["location"] back proves that the
    // English file was used.
    assets.files.insert(kEnglish, iphoneDocument({{"location", {7}}}));
    if (present) assets.files.insert(kPortuguese, portuguese);
    const RecommendationsProvider provider(kIphone, assets.reader());
    QCOMPARE(areaNames(awaitTask(provider.getAreas(QStringLiteral("pt")))), QStringList{"location"});
    // Exactly two reads, Portuguese first and English second: the fallback happens only after the
    // language file fails.
    QCOMPARE(assets.reads, (QStringList{kPortuguese, kEnglish}));
    QCOMPARE(crashes_->events().size(), size_t(1));
  }

  // English has no iOS set, so "en" throws; "de" also throws, because falling back lands on that
  // same unusable English file.
  void aBrokenEnglishFileFails() {
    Assets assets;
    assets.files.insert(kEnglish, document({set("android", "", {area("device", {1})})}));
    const RecommendationsProvider provider(kIphone, assets.reader());
    QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(provider.getAreas(QStringLiteral("en"))));
    QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(provider.getAreas(QStringLiteral("de"))));
  }

  // Row 1: the set matching both platform and brand wins over another iOS set. Row 2: the platform
  // must match, so an iOS set of another brand beats an Android set for "iphone". Row 3: an iOS
  // set with an empty brand is accepted.
  void selectsTheSetForTheDevice_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("areas");
    QTest::newRow("brand first, then iPhone")
        << document({set("ios", "ipad", {area("device", {1})}), set("ios", "iphone", {area("location", {2})})})
        << QStringList{"location"};
    QTest::newRow("iOS of another brand") << document({set("android", "iphone", {area("device", {1})}),
                                                       set("ios", "ipad", {area("media files", {2})})})
                                          << QStringList{"media files"};
    QTest::newRow("brand null") << document({set("ios", "", {area("online activity", {1})})})
                                << QStringList{"online activity"};
  }

  void selectsTheSetForTheDevice() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, areas);
    Assets assets;
    assets.files.insert(kEnglish, text);
    QCOMPARE(areaNames(awaitTask(RecommendationsProvider(kIphone, assets.reader()).getAreas(QStringLiteral("en")))),
             areas);
  }

  // Ids are read as numbers and end up as integers (13.7 becomes 13). A missing description and a
  // null one both become nullopt. A numeric name, or a top-level array instead of an object,
  // throws TypeException.
  void readsTheRecordsStrictly() {
    QJsonObject withoutDescription = recommendation(12.0);
    withoutDescription.remove("description");
    QJsonObject nullDescription = recommendation(13.7);
    nullDescription["description"] = QJsonValue();
    QJsonObject deviceArea = area("device", {});
    deviceArea["recommendations"] = QJsonArray{withoutDescription, nullDescription};
    // selectAreas is called on a parsed document directly, so this test involves no file reading
    // and no fallback.
    const QList<Area> areas = RecommendationsProvider::selectAreas(
        mobile::GuideDocument::parse(document({set("ios", "iphone", {deviceArea})})), kIphone);
    QCOMPARE(areas.first().recommendations[0].id, 12);
    QCOMPARE(areas.first().recommendations[0].description, std::nullopt);
    QCOMPARE(areas.first().recommendations[1].id, 13);
    QCOMPARE(areas.first().recommendations[1].description, std::nullopt);

    QJsonObject numericName = recommendation(1);
    numericName["name"] = 5;
    deviceArea["recommendations"] = QJsonArray{numericName};
    QVERIFY_THROWS_EXCEPTION(kestrix::core::TypeException,
                             mobile::GuideDocument::parse(document({set("ios", "iphone", {deviceArea})})));
    QVERIFY_THROWS_EXCEPTION(kestrix::core::TypeException, mobile::GuideDocument::parse("[]"));
  }
};

KESTRIX_CORE_TEST(TestRecommendationsProvider)

}  // namespace tst_recommendations_provider

#include "tst_recommendations_provider.moc"
