// Feature names and activation texts by feature identity, in every language.

#include <QTest>

#include "l10n/app_localizations_lookup.h"
#include "l10n/feature_names/activation_feature_l10n.h"
#include "l10n/feature_names/feature_name_l10n.h"
#include "l10n/feature_names/in_app_feature_l10n.h"
#include "runner/test_registry.h"

namespace tst_feature_name_l10n {

using namespace kestrix::l10n;
using kestrix::core::FeatureType;

namespace {
// The eight languages of the App's catalogue, English included; each looping test below looks up
// the texts of every one of them.
const QStringList kLanguages = {"ar", "de", "en", "es", "fr", "it", "pl", "pt"};
}

// Checks the feature-text helpers against looked-up catalogues: which feature types get tile texts
// in each language, and exact English and German results for a few of them.
class FeatureNameL10nTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a feature type with the English name featureName must return; row names are the
  // enum names, so a failing row names its type.
  void englishNames_data() {
    QTest::addColumn<FeatureType>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("spywareScan") << FeatureType::spywareScan << "Hidden App Scan";
    QTest::newRow("sarv") << FeatureType::sarv << "Data breach monitor";
    QTest::newRow("deviceCheck") << FeatureType::deviceCheck << "Device system check";
    QTest::newRow("unlockCatcher") << FeatureType::unlockCatcher << "Unlock catcher";
    QTest::newRow("virtualLocation") << FeatureType::virtualLocation << "Virtual location";
    QTest::newRow("antiSpySetup") << FeatureType::antiSpySetup << "Anti-spy setup";
    QTest::newRow("sharedLoginChecker") << FeatureType::sharedLoginChecker << "Shared login checker";
    QTest::newRow("spyCamDetector") << FeatureType::spyCamDetector << "Spy cam detector";
    QTest::newRow("theftAlarm") << FeatureType::theftAlarm << "Anti-theft Alarm";
    QTest::newRow("adBlocker, unlike its title") << FeatureType::adBlocker << "Ad Blocker";
  }
  void englishNames() {
    QFETCH(FeatureType, type);
    QFETCH(QString, name);
    // featureName takes the catalogue by reference, so the looked-up object is dereferenced; the
    // English lookup is made again for every row.
    QCOMPARE(featureName(type, *lookupAppLocalizations(QLocale("en"))), name);
  }

  // The dashboard's name must equal featureTypeTitle in all eight languages; since that title is
  // read without any locale, the dashboard's name is one text everywhere.
  void dashboardKeepsItsTitleInEveryLanguage() {
    for (const QString& language : kLanguages) {
      QCOMPARE(featureName(FeatureType::dashboard, *lookupAppLocalizations(QLocale(language))),
               kestrix::core::featureTypeTitle(FeatureType::dashboard));
    }
  }

  // Every type of kAllFeatureTypes is checked in every language: the seven walkthrough types must
  // have a title, a subtitle and a description, and every other type must have none of them.
  void activationTextsOnlyForTheWalkthroughFeatures() {
    const QList<FeatureType> walkthrough = {FeatureType::spywareScan,  FeatureType::sarv,
                                            FeatureType::deviceCheck,  FeatureType::unlockCatcher,
                                            FeatureType::antiSpySetup, FeatureType::sharedLoginChecker,
                                            FeatureType::theftAlarm};
    for (const QString& language : kLanguages) {
      const auto texts = lookupAppLocalizations(QLocale(language));
      for (FeatureType type : kestrix::core::kAllFeatureTypes) {
        const bool shown = walkthrough.contains(type);
        QCOMPARE(!activationTileTitle(type, *texts).isEmpty(), shown);
        // A subtitle begins with the blank that joins it to its title, so a present subtitle
        // starts with ' ' and an absent, empty one does not.
        QCOMPARE(activationTileSubtitle(type, *texts).startsWith(u' '), shown);
        QCOMPARE(!activationFeatureDesc(type, *texts).isEmpty(), shown);
      }
    }
  }

  // The feature summary's texts: seven features, the virtual location among them and the
  // shared-login checker not.
  void inAppTextsOnlyForTheSummaryFeatures() {
    // The same three checks as for the walkthrough, made against the summary list described above.
    const QList<FeatureType> summary = {FeatureType::spywareScan,   FeatureType::sarv,
                                        FeatureType::deviceCheck,   FeatureType::unlockCatcher,
                                        FeatureType::virtualLocation, FeatureType::antiSpySetup,
                                        FeatureType::theftAlarm};
    for (const QString& language : kLanguages) {
      const auto texts = lookupAppLocalizations(QLocale(language));
      for (FeatureType type : kestrix::core::kAllFeatureTypes) {
        const bool shown = summary.contains(type);
        QCOMPARE(!inAppTileTitle(type, *texts).isEmpty(), shown);
        QCOMPARE(inAppTileSubtitle(type, *texts).startsWith(u' '), shown);
        QCOMPARE(!inAppFeatureDesc(type, *texts).isEmpty(), shown);
      }
    }
    const auto en = lookupAppLocalizations(QLocale("en"));
    // The anti-spy setup card title adds to the feature's own name, while the theft alarm card
    // title is exactly its name as checked in englishNames.
    QCOMPARE(inAppFeatureCardTitle(FeatureType::antiSpySetup, *en), "Anti-spy setup and email support");
    QCOMPARE(inAppFeatureCardTitle(FeatureType::theftAlarm, *en), "Anti-theft Alarm");
    // Title and subtitle joined give the whole tile text, line break included, so the subtitle's
    // leading blank and break sit between the two parts.
    QCOMPARE(inAppTileTitle(FeatureType::deviceCheck, *en) + inAppTileSubtitle(FeatureType::deviceCheck, *en),
             "Hacking your \nmobile device");
  }

  void cardTitles() {
    const auto en = lookupAppLocalizations(QLocale("en"));
    QCOMPARE(activationFeatureCardTitle(FeatureType::antiSpySetup, *en), "Anti-spy setup and email support");
    QCOMPARE(activationFeatureCardTitle(FeatureType::sarv, *en), "Data breach monitor");
    // The same for a walkthrough tile: the title plus its blank-led subtitle must read as one
    // phrase.
    QCOMPARE(activationTileTitle(FeatureType::spywareScan, *en) + activationTileSubtitle(FeatureType::spywareScan, *en),
             "Hidden apps on your mobile device");
    const auto de = lookupAppLocalizations(QLocale("de"));
    // In German the anti-spy setup card title must equal the feature name and the
    // activation-and-experts text joined by one blank.
    QCOMPARE(activationFeatureCardTitle(FeatureType::antiSpySetup, *de),
             de->featureNameAntiSpySetup() + u' ' + de->activationAndSecurityExperts());
    QCOMPARE(featureName(FeatureType::sarv, *de), de->featureNameDataBreach());
    // German must differ from English here, so a German lookup that handed back the English texts
    // would fail.
    QVERIFY(featureName(FeatureType::sarv, *de) != featureName(FeatureType::sarv, *en));
  }
};

KESTRIX_CORE_TEST(FeatureNameL10nTest)

}  // namespace tst_feature_name_l10n

#include "tst_feature_name_l10n.moc"
