/*
 * Checks the guide files shipped for eight languages, reading each resource at the provider's path
 * for that language and parsing it with GuideDocument::parse. The first test, run once per
 * language, requires an iOS iPhone set whose areas carry image names known to manualsImages(),
 * non-empty texts and recommendations whose steps start with "1. ". It also requires six distinct
 * area names and unique area and recommendation ids. The second compares each other language with
 * English: the same recommendation ids in order and the same area names, with heading, area
 * description and steps all differing from the English ones.
 */
#include <QSet>
#include <QTest>

#include "kestrix_mobile/manuals/guide_document.h"
#include "kestrix_mobile/manuals/manuals_images.h"
#include "kestrix_mobile/manuals/recommendations_provider.h"
#include "runner/test_registry.h"

namespace tst_guide_documents {

using namespace kestrix::mobile;

namespace {

// English comes first, so `mid(1)` yields only the translations.
const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("es"),
                                QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("pt")};
// The device both provider selection and the per-file check look for.
const DeviceDescription kIphone{QStringLiteral("ios"), QStringLiteral("iphone")};

GuideDocument shipped(const QString& language) {
  return GuideDocument::parse(RecommendationsProvider::readResource(RecommendationsProvider::pathFor(language)));
}

// Every recommendation id of the iPhone set, in document order.
QList<qint64> recommendationIds(const QList<Area>& areas) {
  // Kept in document order, so comparing two lists checks order as well as membership.
  QList<qint64> ids;
  for (const Area& area : areas)
    for (const Recommendation& recommendation : area.recommendations) ids.append(recommendation.id);
  return ids;
}

}  // namespace

// The guide files the App ships, read as strictly as the App reads them.
class TestGuideDocuments : public QObject {
  Q_OBJECT

 private slots:
  void eachFileIsAUsableIphoneGuide_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }

  void eachFileIsAUsableIphoneGuide() {
    QFETCH(QString, language);
    const GuideDocument document = shipped(language);
    const auto iphone = std::find_if(document.data.begin(), document.data.end(), [](const GuideSet& set) {
      return set.attributes.osName == QLatin1String("ios") && set.attributes.brand == QStringLiteral("iphone");
    });
    QVERIFY2(iphone != document.data.end(), "no set for an iPhone");
    const QList<Area> areas = iphone->attributes.areas;
    QSet<QString> names;
    QSet<qint64> areaIds;
    for (const Area& area : areas) {
      // Each area name must be a key of manualsImages().
      QVERIFY2(manualsImages().contains(area.name), qPrintable(area.name));
      names.insert(area.name);
      areaIds.insert(area.id);
      QVERIFY(area.localizedName && !area.localizedName->isEmpty());
      QVERIFY(!area.title.isEmpty() && !area.description.isEmpty());
      QVERIFY(!area.recommendations.isEmpty());
      for (const Recommendation& recommendation : area.recommendations) {
        QVERIFY2(recommendation.steps.startsWith(QLatin1String("1. ")), qPrintable(recommendation.name));
        QVERIFY(!recommendation.name.isEmpty());
        QVERIFY2(recommendation.description && !recommendation.description->isEmpty(), qPrintable(recommendation.name));
        // Settings lists an app under Apps only from iOS 18 on: a path through it also
        // says where the app is on iOS 17.
        if (language == QLatin1String("en") && recommendation.steps.contains(QLatin1String("**Apps**"))) {
          // Checked only in English; translations are held to the same "iOS 17" presence below.
          QVERIFY2(recommendation.steps.contains(QLatin1String("iOS 17")), qPrintable(recommendation.name));
        }
      }
    }
    // Exactly six distinct names; duplicate names collapse in the set.
    QCOMPARE(names.size(), 6);
    // Area ids are unique: the set keeps as many as the list holds.
    QCOMPARE(areaIds.size(), areas.size());
    const QList<qint64> ids = recommendationIds(areas);
    // Recommendation ids are unique across the whole set, not only within one area.
    QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());
  }

  // Progress carries over between languages only where the ids agree, and a translation
  // is a translation: the same guides under the same ids, none of their texts left English.
  void translationsMatchTheEnglishGuides_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages.mid(1)) QTest::newRow(qPrintable(language)) << language;
  }

  void translationsMatchTheEnglishGuides() {
    QFETCH(QString, language);
    // Both sides go through the provider's own selection for an iPhone.
    const QList<Area> english = RecommendationsProvider::selectAreas(shipped(QStringLiteral("en")), kIphone);
    const QList<Area> translated = RecommendationsProvider::selectAreas(shipped(language), kIphone);
    QCOMPARE(recommendationIds(translated), recommendationIds(english));
    for (qsizetype a = 0; a < english.size(); ++a) {
      QCOMPARE(translated[a].name, english[a].name);
      // Identical heading, description or steps would mean an English text was left in the
      // translation.
      QVERIFY(translated[a].heading() != english[a].heading());
      QVERIFY(translated[a].description != english[a].description);
      for (qsizetype r = 0; r < english[a].recommendations.size(); ++r) {
        const Recommendation& mine = translated[a].recommendations[r];
        const Recommendation& theirs = english[a].recommendations[r];
        QVERIFY2(mine.steps != theirs.steps, qPrintable(mine.name));
        // A description is present in the translation exactly when the English one has it.
        QCOMPARE(mine.description.has_value(), theirs.description.has_value());
        // "iOS 17" appears in translated steps exactly when it appears in the English ones.
        QVERIFY2(mine.steps.contains(QLatin1String("iOS 17")) == theirs.steps.contains(QLatin1String("iOS 17")),
                 qPrintable(mine.name));
      }
    }
  }
};

KESTRIX_CORE_TEST(TestGuideDocuments)

}  // namespace tst_guide_documents

#include "tst_guide_documents.moc"
