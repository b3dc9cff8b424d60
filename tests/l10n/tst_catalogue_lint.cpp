// Structural rules that every catalogue file keeps, checked over the files compiled into
// the application: the App's catalogue and the settings module's. Each test collects every
// violation of one rule in one language and reports them together, so a translator sees
// the whole list at once.

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "catalogue_files.h"
#include "l10n/app_localizations.h"
#include "l10n/settings_ui_localizations.h"
#include "runner/test_registry.h"

namespace tst_catalogue_lint {

using namespace kestrix::l10n;
using namespace kestrix::l10n::test;

namespace {

// Keys whose text equals the English one, character for character, per language; every
// other key of a translation must differ from English.
const QMap<QString, QStringList> kSameAsEnglish = {
    {"ar", {}},
    {"de",
     {"commonOk", "onboarding2ScanJailbreakName", "onboarding2ScanSpywareName", "theftAlarmSoundAlarm",
      "theftAlarmSoundCockpit", "theftAlarmSoundDigital", "inAppFeatTileHackingTitle", "activationTileHackingTitle",
      "inAppFeatTileTrackingTitle"}},
    {"es",
     {"onboardingAnswerNo", "onboarding2AnswerNo", "onboarding2ScanJailbreakName", "onboarding2ScanSpywareName",
      "adBlockerStatusError", "theftAlarmSoundDigital"}},
    {"fr",
     {"commonOk", "onboarding2ScanJailbreakName", "screenUnlockPhotos", "spywareScanPermissionContactsTitle",
      "spywareScanPermissionMicrophoneTitle", "theftAlarmSoundAttention", "theftAlarmSoundCockpit",
      "theftAlarmSoundPolice", "dashboardScoreStatusExcellent"}},
    {"it",
     {"commonOk", "onboardingAnswerNo", "onboarding2AnswerNo", "onboarding2ScanJailbreakName",
      "onboarding2ScanSpywareName", "bottomNavHome", "sarvTypePassword", "loginPasswordHint",
      "onboarding2BreachPassword", "sarvEmailLabel", "sarvPasswordLabel"}},
    {"pl", {"commonOk", "onboarding2ScanJailbreakName", "theftAlarmSoundAlarm"}},
    {"pt",
     {"commonOk", "onboarding2ScanJailbreakName", "onboarding2ScanSpywareName", "theftAlarmSoundDigital"}},
};

// Pairs of keys that read the same text in every language.
const QList<std::pair<QString, QString>> kSameTextPairs = {
    {"onboarding2AnswerYes", "onboardingAnswerYes"},
    {"onboarding2AnswerNo", "onboardingAnswerNo"},
    {"onboarding2ScanStatusScanRecommended", "spywareScanScanRecommended"},
    {"onboarding2ScanDataLeaksFoundDescription", "onboarding2Page4LeakedPasswordsWarning"},
    {"onboarding2BreachPassword", "sarvTypePassword"},
    {"onboarding2BreachPhone", "sarvTypePhone"},
    {"onboardingProtectLocation", "onboarding2ScanLocationName"},
    {"onboardingProtectSocialMedia", "activationConcernSocialMedia"},
    {"inAppFeatDescOther", "onboardingCtaInfoSubtitle"},
    {"adBlockerStatusOn", "screenUnlockStatusOn"},
};

// Where the product name stands, and in which form.
const QMap<QString, QString> kProductNames = {
    {"activationDescHacking", "Kestrix Anti Spy"},
    {"activationThirdTitle", "Kestrix Anti Spy"},
    {"onboardingHowWeProtectTitle", "Kestrix Anti Spy"},
    {"sarvTutorialDataTypesBody1", "Kestrix Anti Spy"},
    {"screenUnlockTutorialInitialBody3", "Kestrix Anti Spy"},
    {"spyCamAndroidStepsLocation", "Kestrix Anti Spy"},
    {"sweepSpywareFindHiddenScansNormal", "Kestrix Anti Spy"},
    {"onboarding2Page7ResultsTitleIos", "Kestrix Anti Spy"},
    {"adBlockerSetupStep3", "Kestrix DoreZev"},
    {"adBlockerSetupRequiredHint", "Kestrix"},
    {"adBlockerSetupSubtitle", "Kestrix"},
    {"spyCamIosStepsLocation", "**Kestrix**"},
    {"spyCamIosStepsNetwork", "**Kestrix**"},
};

// Names that stay in Latin letters wherever the English text has them.
const QStringList kLatinNames = {"iOS", "iPhone", "Android", "Safari", "Apple", "App Store"};

// Texts that open with a percentage; in Arabic they begin with a right-to-left mark.
const QStringList kPercentOpeners = {"systemCheckTutorialStep1Desc4", "systemCheckTutorialStep1Desc6",
                                     "sweepSpywareNeverKnowPercentBold"};

// The phone's own label for deleting an app from its long-press menu (not the entry that
// only takes it off the Home Screen), which the hidden-app steps tell the user to tap.
const QMap<QString, QString> kRemoveAppLabel = {
    {"ar", "إزالة التطبيق"},   {"de", "App entfernen"}, {"en", "Remove App"},  {"es", "Eliminar app"},
    {"fr", "Supprimer l’app"}, {"it", "Rimuovi app"},   {"pl", "Usuń aplikację"}, {"pt", "Remover App"}};

// The steps of one instruction, shown together: a translation reads two of them alike only
// where English does (the uninstall steps tap "Remove App", then "Delete App").
const QList<QStringList> kInstructionSteps = {
    {"spywareScanIosStepFindApp", "spywareScanIosStepTouchAndHold", "spywareScanIosStepTapRemoveApp",
     "spywareScanIosStepTapDeleteApp"},
    {"spywareScanStepGoToSettings", "spywareScanStepOpenApps", "spywareScanStepTapApp",
     "spywareScanStepTurnOffPermissions"},
    {"adBlockerSetupStep1", "adBlockerSetupStep2", "adBlockerSetupStep3", "adBlockerSetupStep4"},
    {"spyCamTutorialStep1Description", "spyCamTutorialStep2Description", "spyCamTutorialStep3Description"},
    {"theftAlarmTutorialStep1Description", "theftAlarmTutorialStep2Description",
     "theftAlarmTutorialStep3Description", "theftAlarmTutorialStep4Description"},
};

// The unit written after the seconds of the resend countdown; Arabic writes the plural word
// after 3 to 10 (its few form).
const QMap<QString, QString> kSecondsUnit = {{"ar", " ثانية"}, {"de", " Sek."}, {"en", " sec"}, {"es", " seg."},
                                             {"fr", " s"},     {"it", " sec."}, {"pl", " s"},   {"pt", " seg."}};
// The Arabic unit written after counts of the few form (3 to 10), used in place of kSecondsUnit's
// Arabic entry for that form only.
const QString kArabicSecondsFew = QStringLiteral(" ثوانٍ");

// Status words shown after a feature's name: no outer blanks, and lower case except
// where the language capitalises nouns (German).
const QStringList kStatusWords = {
    "adBlockerStatusOn",         "adBlockerStatusOff",   "adBlockerStatusSetupRequired", "adBlockerStatusTurningOn",
    "adBlockerStatusTurningOff", "adBlockerStatusError", "screenUnlockStatusOn",         "screenUnlockStatusOff",
    "theftAlarmStatusOn",        "theftAlarmStatusOff",  "sarvBreachMonitoringOn"};

// Runs of keys that screens join into one text, adding nothing in between.
const QList<QStringList> kFragmentRuns = {
    {"sarvTutorialInitialBody1", "sarvTutorialInitialBody2", "sarvTutorialInitialBody3"},
    {"sarvTutorialMonitorBody1", "sarvTutorialMonitorBody2", "sarvTutorialMonitorBody3", "sarvTutorialMonitorBody4",
     "sarvTutorialMonitorBody5"},
    {"sarvTutorialDataTypesBody1", "sarvTutorialDataTypesBody2", "sarvTutorialDataTypesBody3"},
    {"sarvTutorialFinalStat1", "sarvTutorialFinalStat2"},
    {"sarvTutorialFinalBody1", "sarvTutorialFinalBody2", "sarvTutorialFinalBody3"},
    {"sarvVerifiedEmailsOnly", "sarvWantToSeeAll", "sarvVerifyEmailsLink"},
    {"sweepSpywareInitialItsNormal", "sweepSpywareInitialQuickScanBold", "sweepSpywareInitialSnoopNormal"},
    {"sweepSpywareFindHiddenGoalNormal", "sweepSpywareFindHiddenShareBold", "sweepSpywareFindHiddenScansNormal",
     "sweepSpywareFindHiddenRevealBold", "sweepSpywareFindHiddenKnowledgeNormal"},
    {"sweepSpywareNeverKnowPercentBold", "sweepSpywareNeverKnowUsersNormal", "sweepSpywareNeverKnowCompromisedBold",
     "sweepSpywareNeverKnowEmailsNormal"},
    {"sweepSpywareRiskyWellNormal", "sweepSpywareRiskyFlagBold", "sweepSpywareRiskyToolsNormal"},
    {"sweepSpywarePermsWeNormal", "sweepSpywarePermsReviewBold", "sweepSpywarePermsTrustNormal",
     "sweepSpywarePermsScanningBold", "sweepSpywarePermsProtectedNormal"},
    {"sweepSpywareRevokeOpenNormal", "sweepSpywareRevokeSettingsBold", "sweepSpywareRevokeAppsNormal",
     "sweepSpywareRevokeMinimizeBold", "sweepSpywareRevokeRisksNormal"},
    {"sweepSpywareIgnoreYesNormal", "sweepSpywareIgnoreTrustBold", "sweepSpywareIgnoreRecommendNormal",
     "sweepSpywareIgnoreReviewingBold", "sweepSpywareIgnoreAndNormal", "sweepSpywareIgnoreRemoveBold",
     "sweepSpywareIgnoreEspeciallyNormal"},
    {"sweepSpywareIgnoreHintIfHitNormal", "sweepSpywareIgnoreHintIgnoreBold", "sweepSpywareIgnoreHintTaggedNormal",
     "sweepSpywareIgnoreHintReviewedBold", "sweepSpywareIgnoreHintLaterNormal"},
    {"systemCheckTutorialInitialDesc1", "systemCheckTutorialInitialDesc2", "systemCheckTutorialInitialDesc3"},
    {"systemCheckTutorialStep1Desc1", "systemCheckTutorialStep1Desc2", "systemCheckTutorialStep1Desc3",
     "systemCheckTutorialStep1Desc4", "systemCheckTutorialStep1Desc5", "systemCheckTutorialStep1Desc6",
     "systemCheckTutorialStep1Desc7"},
    {"systemCheckTutorialStep2Desc1", "systemCheckTutorialStep2Desc2", "systemCheckTutorialStep2Desc3"},
    {"systemCheckTutorialFinalDesc1", "systemCheckTutorialFinalDesc2", "systemCheckTutorialFinalDesc3",
     "systemCheckTutorialFinalDesc4", "systemCheckTutorialFinalDesc5"},
    {"systemCheckOsDescPrefix", "systemCheckOsDescOutOfDateBold"},
    {"systemCheckOsDescPrefix", "systemCheckOsDescUpToDateBold"},
    {"manualsTutorialWhatsBody2Part1", "manualsTutorialWhatsBody2Part2", "manualsTutorialWhatsBody2Part3"},
    {"manualsTutorialPrivacyBody2Part1", "manualsTutorialPrivacyBody2Part2", "manualsTutorialPrivacyBody2Part3"},
    {"manualsTutorialFinalBody2Part1", "manualsTutorialFinalBody2Part2"},
    {"theftAlarmAlwaysOnBodyBeforeSettings", "theftAlarmSettings", "theftAlarmAlwaysOnBodyAfterSettings"},
    {"screenUnlockTutorialInitialBody1", "screenUnlockTutorialInitialBody2", "screenUnlockTutorialInitialBody3"},
    {"screenUnlockTutorialStep1Bold", "screenUnlockTutorialStep1Body"},
    {"screenUnlockTutorialStep2Prefix", "screenUnlockTutorialStep2Bold", "screenUnlockTutorialStep2Body"},
    {"screenUnlockTutorialStep3Bold", "screenUnlockTutorialStep3Body"},
    {"screenUnlockRememberPrefix", "screenUnlockRememberBody"},
    {"spyCamTutorialStep1Description", "spyCamScan"},
    {"spyCamPleaseTapPrefix", "commonOk", "spyCamAndConnector", "spyCamAllowOnce", "spyCamOnNextScreenSuffix"},
    {"loginLegalTermsOfUse", "loginLegalAnd", "loginLegalPrivacyPolicy"},
    {"loginNoAccountQuestion", "loginSignUpTitle"},
    {"loginHaveAccountQuestion", "loginLogInTitle"},
    {"loginEmailNotFoundError", "loginContactUs"},
    {"loginSomethingWentWrongError", "loginContactUs"},
    {"loginHasAccountError", "loginTryLoggingIn"},
    {"activationTileHiddenTitle", "activationTileHiddenSub"},
    {"activationTileStolenTitle", "activationTileStolenSub"},
    {"activationTileHackingTitle", "activationTileHackingSub"},
    {"activationTileUnlockTitle", "activationTileUnlockSub"},
    {"activationTileOtherTitle", "activationTileOtherSub"},
    {"activationTileSharingTitle", "activationTileSharingSub"},
    {"activationTileTheftTitle", "activationTileTheftSub"},
    {"inAppFeatTileHiddenTitle", "inAppFeatTileHiddenSub"},
    {"inAppFeatTileLeakedTitle", "inAppFeatTileLeakedSub"},
    {"inAppFeatTileHackingTitle", "inAppFeatTileHackingSub"},
    {"inAppFeatTileUnlockTitle", "inAppFeatTileUnlockSub"},
    {"inAppFeatTileTrackingTitle", "inAppFeatTileTrackingSub"},
    {"inAppFeatTileOtherTitle", "inAppFeatTileOtherSub"},
    {"inAppFeatTileTheftTitle", "inAppFeatTileTheftSub"},
};

// The settings module's catalogue: the same rules, its own tables. Its English texts
// differ in capitals only where the translations read one text.
const QMap<QString, QStringList> kSettingsSameAsEnglish = {{"it", {"accountTitle"}}};
// Pairs that must match in translations only: their English texts differ in capitals, so
// keysThatShareOneText adds them for every language but English.
const QList<std::pair<QString, QString>> kSettingsSameTextPairsInTranslations = {
    {"settingsLogOutRow", "logOutDialogConfirm"},
    {"settingsLegalInfoRow", "legalInfoTitle"},
    {"deleteAccountPageTitle", "accountDeleteRow"},
    {"deleteAccountButton", "accountDeleteRow"},
};

// What each catalogue family checks beyond the rules every file keeps.
struct FamilyRules {
  // The family's file prefix, as in "app_de.json" for the App's German catalogue, and the value of
  // each row's "family" column.
  QString prefix;
  // The generated class's message specs; the keys they name are exactly the keys each file of the
  // family must have.
  std::span<const MessageSpec> schema;
  // Per language, the keys that must equal English and the only ones allowed to.
  QMap<QString, QStringList> sameAsEnglish;
  // Pairs of keys compared in every language, English included.
  QList<std::pair<QString, QString>> sameTextPairs;
  QList<std::pair<QString, QString>> sameTextPairsInTranslations;
  // Key to text that must appear within that key's text in every language.
  QMap<QString, QString> productNames;
  // Keys whose Arabic text must begin with a right-to-left mark followed by a digit.
  QStringList percentOpeners;
  // Runs of keys a screen joins; their joints are checked, and their line breaks are counted over
  // the whole run.
  QList<QStringList> fragmentRuns;
};

// A function-local static, so the table reads the generated classes' family data on first use by a
// test rather than while this file's statics are initialised.
const QList<FamilyRules>& families() {
  static const QList<FamilyRules> all = {
      {"app", AppLocalizations::family().messages, kSameAsEnglish, kSameTextPairs, {}, kProductNames,
       kPercentOpeners, kFragmentRuns},
      {"settings_ui", SettingsUiLocalizations::family().messages, kSettingsSameAsEnglish, {},
       kSettingsSameTextPairsInTranslations, {}, {}, {}},
  };
  return all;
}

// Plural forms per message: the forms of the Latin-script languages other than Polish,
// of Polish and of Arabic, and the forms that show the count in each of these.
struct PluralTable {
  // The form names a message must have, by script group: every Latin-script language but Polish,
  // then Polish, then Arabic.
  QStringList western, polish, arabic;
  // The forms whose text must contain {count} exactly once; every other form must not contain it.
  QStringList countWestern, countPolish, countArabic;
};
// All six plural form names, the set Arabic uses for every plural message here.
const QStringList kAll = {"zero", "one", "two", "few", "many", "other"};
// Messages that show their count in every form but Arabic's zero, one and two, which name
// the number in words.
const PluralTable kCountInEveryForm = {{"one", "other"},
                                       {"one", "few", "many", "other"},
                                       kAll,
                                       {"one", "other"},
                                       {"one", "few", "many", "other"},
                                       {"few", "many", "other"}};
// Only the keys listed here are checked by pluralFormsFollowTheTables. For sarvBreachesCount,
// English needs zero, one and other, and only other shows {count}: its zero form is words and its
// one form writes a literal 1.
const QMap<QString, PluralTable> kPluralTables = {
    {"sarvBreachesCount",
     {{"zero", "one", "other"},
      {"zero", "one", "few", "many", "other"},
      kAll,
      {"other"},
      {"few", "many", "other"},
      {"few", "many", "other"}}},
    {"sarvYouHaveBreaches",
     {{"zero", "one", "other"},
      {"zero", "one", "few", "many", "other"},
      kAll,
      {"other"},
      {"few", "many", "other"},
      {"few", "many", "other"}}},
    {"sarvDataBreachesFound",
     {{"one", "other"},
      {"one", "few", "many", "other"},
      kAll,
      {"other"},
      {"few", "many", "other"},
      {"few", "many", "other"}}},
    {"onboarding2ScanStatusDangerousAppsFound",
     {{"one", "other"},
      {"one", "few", "many", "other"},
      kAll,
      {"other"},
      {"few", "many", "other"},
      {"few", "many", "other"}}},
    {"onboardingHiddenAppsFound", kCountInEveryForm},
    {"onboarding2Page4LeakedRecordsFound", kCountInEveryForm},
    {"spywareScanLastScanDaysAgo", kCountInEveryForm},
    {"sarvBreachesWord", {{"one", "other"}, {"one", "few", "many", "other"}, kAll, {}, {}, {}}},
    {"sarvDataBreachesFoundLabel", {{"one", "other"}, {"one", "few", "many", "other"}, kAll, {}, {}, {}}},
    {"sarvBreachesFoundStatus", {{"one", "other"}, {"one", "few", "many", "other"}, kAll, {}, {}, {}}},
    {"sarvVerifyEmailsTitle", {{"one", "other"}, {"one", "few", "many", "other"}, kAll, {}, {}, {}}},
    {"spywareScanHiddenAppsFound", {{"one", "other"}, {"one", "few", "many", "other"}, kAll, {}, {}, {}}},
    {"onboardingHiddenAppsThreat", {{"one", "other"}, {"one", "other"}, {"one", "other"}, {}, {}, {}}},
    {"controlsNoCodeResend", kCountInEveryForm},
};
// Messages whose one form writes the digit 1 rather than the count. French and
// Portuguese use the one form for 0 as well, so there the one form shows the count.
const QStringList kOneFormWritesDigit = {"sarvBreachesCount", "sarvYouHaveBreaches", "sarvDataBreachesFound",
                                         "onboarding2ScanStatusDangerousAppsFound"};
// French and Portuguese use the one form for 0 as well, so a literal 1 there would show "1" for
// zero; in these languages the one form of the listed messages must show {count} instead.
const QStringList kOneFormShowsCountIn = {"fr", "pt"};

// The right-to-left mark that Arabic percent openers must begin with.
const QString kRlm = QStringLiteral("\u200F");

// The paths of the "![drawing](path)" images of a text, in order, so two texts compare equal only
// with the same images in the same order.
QStringList imagesOf(const QString& text) {
  static const QRegularExpression image(QStringLiteral("!\\[drawing\\]\\(([^)]*)\\)"));
  QStringList paths;
  for (const auto& match : image.globalMatch(text)) paths << match.captured(1);
  return paths;
}

// The numbers of the lines that begin with "N. ", at the start of the text or after a line break,
// in order; a "2. " inside a line does not count.
QStringList numberedStepsOf(const QString& text) {
  static const QRegularExpression step(QStringLiteral("(?:^|\\n)(\\d+)\\. "));
  QStringList steps;
  for (const auto& match : step.globalMatch(text)) steps << match.captured(1);
  return steps;
}

// The numbered steps of a text ("1. ..." lines) by number, each with its own text.
QMap<QString, QString> numberedStepTextsOf(const QString& text) {
  // A later step with the same number replaces the earlier one in the map.
  static const QRegularExpression step(QStringLiteral("(?:^|\\n)(\\d+)\\. ([^\\n]*)"));
  QMap<QString, QString> steps;
  for (const auto& match : step.globalMatch(text)) steps.insert(match.captured(1), match.captured(2));
  return steps;
}

// The digit runs outside image markup, sorted as strings: "Step 2 of 10" gives ["10", "2"], so
// numbers may move within a translation without counting as a difference, and digits in image
// paths never count.
QStringList digitRunsOf(QString text) {
  static const QRegularExpression digits(QStringLiteral("\\d+"));
  static const QRegularExpression images(QStringLiteral("!\\[drawing\\]\\([^)]*\\)"));
  text.remove(images);
  QStringList runs;
  for (const auto& match : digits.globalMatch(text)) runs << match.captured();
  runs.sort();
  return runs;
}

// Placeholders with their braces, in order of appearance, e.g. "{minutes}"; a name must start with
// a letter.
QStringList placeholdersOf(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z][A-Za-z0-9]*\\}"));
  QStringList names;
  for (const auto& match : placeholder.globalMatch(text)) names << match.captured();
  return names;
}

// The ordinary space, the no-break space U+00A0 and the narrow no-break space U+202F all count as
// blanks.
bool isBlank(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); }

// Characters after which a word may follow without a blank.
bool opensWord(QChar c) {
  // A line break, apostrophes, opening quotes and guillemet, an opening bracket, a hyphen or a
  // slash.
  static const QString openers = QStringLiteral("\n’'«(“\"-/");
  return isBlank(c) || openers.contains(c);
}

// Arabic writes "و" (and) joined to the next word.
bool isJoinedArabicAnd(const QString& left) {
  // Only a "و" that stands alone, as the whole text or after a blank, may touch the next piece's
  // word; one ending a longer word does not qualify.
  return left.endsWith(QChar(0x0648)) && (left.size() == 1 || isBlank(left[left.size() - 2]));
}

// Loads every catalogue file once in initTestCase; each data-driven test then gets "family" and
// "language" columns, which the helpers read through QFETCH to pick the current row's rules and
// file.
class CatalogueLint : public QObject {
  Q_OBJECT

 private:
  // Files by family prefix, then language.
  QMap<QString, QMap<QString, QJsonObject>> m_files;

  // QFETCH works only in a test function whose _data added a "family" column, so rules() and the
  // helpers on it may be called only there; qFatal ends the run, so the function never returns
  // without a result.
  static const FamilyRules& rules() {
    QFETCH(QString, family);
    for (const FamilyRules& rules : families()) {
      if (rules.prefix == family) return rules;
    }
    qFatal("unknown catalogue family");
  }
  // The English file of the current row's family, whatever the row's language.
  QJsonObject englishFile() const { return m_files.value(rules().prefix).value("en"); }
  // A plural message gives an empty text here, since a JSON object's toString is empty.
  QString english(const QString& key) const { return englishFile().value(key).toString(); }
  // An empty object when the family and language were not loaded.
  QJsonObject file() const {
    QFETCH(QString, language);
    return m_files.value(rules().prefix).value(language);
  }
  // One row per family and language; `appOnly` limits the rows to the App's catalogue.
  static void addLanguageRows(const QStringList& languages, bool appOnly = false) {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("language");
    for (const FamilyRules& rules : families()) {
      // appOnly skips the settings family for rules that rely on tables it does not have.
      if (appOnly && rules.prefix != "app") continue;
      for (const QString& language : languages) {
        // Row names such as "app/de" name family and language in every report.
        QTest::newRow(qPrintable(rules.prefix + u'/' + language)) << rules.prefix << language;
      }
    }
  }
  static void report(const QStringList& violations) {
    // Fails once with the number of violations and all of them, one per line, so every violation
    // of a row shows together.
    QVERIFY2(violations.isEmpty(), qPrintable(QString::number(violations.size()) + QStringLiteral(" violation(s):\n") +
                                              violations.join(u'\n')));
  }
  // Each text of a key with the English text it answers to: the same form, or the
  // English other form for forms that English lacks.
  QList<std::tuple<QString, QString, QString>> pairedTexts(const QJsonObject& file) const {
    // Walks the English keys, so a key that only the translation has is not paired
    // (everyKeyOfTheSchemaAndNoOther reports those). A Polish "few" form of a plural message pairs
    // with English "other"; if English lacks that too, the reference is empty.
    const QJsonObject englishTexts = englishFile();
    QList<std::tuple<QString, QString, QString>> pairs;
    for (const QString& key : messageKeys(englishTexts)) {
      const auto reference = textsOf(englishTexts.value(key));
      const auto translated = textsOf(file.value(key));
      for (auto it = translated.begin(); it != translated.end(); ++it) {
        // A plain text is located by its key, a plural form as "key.form", e.g.
        // "sarvBreachesCount.few".
        const QString where = it.key().isEmpty() ? key : key + u'.' + it.key();
        pairs.append({where, it.value(), reference.value(it.key(), reference.value(QStringLiteral("other")))});
      }
    }
    return pairs;
  }

 private slots:
  // Every file of every family must load and be non-empty; a failure here makes Qt Test skip the
  // remaining test functions of the class.
  void initTestCase() {
    for (const FamilyRules& rules : families()) {
      for (const QString& language : kLanguages) {
        const QJsonObject file = catalogueFile(language, rules.prefix);
        QVERIFY2(!file.isEmpty(), qPrintable("cannot read the " + rules.prefix + " catalogue of " + language));
        m_files[rules.prefix].insert(language, file);
      }
    }
  }

  void everyKeyOfTheSchemaAndNoOther_data() { addLanguageRows(kLanguages); }
  void everyKeyOfTheSchemaAndNoOther() {
    QFETCH(QString, language);
    const QJsonObject catalogue = file();
    QStringList violations;
    // A file's "@@locale" must name the language it is loaded as.
    if (catalogue.value("@@locale").toString() != language) violations << "@@locale is not " + language;
    QSet<QString> schema;
    for (const MessageSpec& spec : rules().schema) {
      // Each spec key is read as Latin-1 from its data and size.
      schema.insert(QString::fromLatin1(spec.key.data(), qsizetype(spec.key.size())));
    }
    const QStringList keys = messageKeys(catalogue);
    // Missing keys, extra keys, keys without text, forms of blanks only and metadata in
    // translations are all collected instead of stopping at the first.
    for (const QString& key : schema) {
      if (!catalogue.contains(key)) violations << key + ": missing";
    }
    for (const QString& key : keys) {
      if (!schema.contains(key)) violations << key + ": not a key of the catalogue";
      const auto texts = textsOf(catalogue.value(key));
      // A value that is neither a string nor an object with forms gives no texts.
      if (texts.isEmpty()) violations << key + ": no text";
      for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it.value().trimmed().isEmpty()) violations << key + u' ' + it.key() + ": empty text";
      }
      // Metadata entries are the key prefixed with "@", allowed in the English file only.
      if (language != "en" && catalogue.contains(u'@' + key)) violations << key + ": metadata belongs to English only";
    }
    report(violations);
  }

  void textsEqualToEnglishOnlyWhereListed_data() { addLanguageRows(kTranslations); }
  void textsEqualToEnglishOnlyWhereListed() {
    QFETCH(QString, language);
    const QJsonObject catalogue = file();
    const QStringList listed = rules().sameAsEnglish.value(language);
    const QJsonObject englishTexts = englishFile();
    QStringList violations;
    for (const QString& key : messageKeys(englishTexts)) {
      // JSON values compare whole, so a plural message equals English only if every form does.
      const bool same = catalogue.value(key) == englishTexts.value(key);
      if (same && !listed.contains(key)) violations << key + ": equals the English text";
      // Both directions are checked, so a listed key that no longer equals English is reported
      // too.
      if (!same && listed.contains(key)) violations << key + ": must equal the English text";
    }
    report(violations);
  }

  void keysThatShareOneText_data() { addLanguageRows(kLanguages); }
  void keysThatShareOneText() {
    QFETCH(QString, language);
    const QJsonObject catalogue = file();
    // A copy, so the translation-only pairs can be added for rows other than English.
    auto pairs = rules().sameTextPairs;
    if (language != "en") pairs += rules().sameTextPairsInTranslations;
    QStringList violations;
    for (const auto& [key, other] : pairs) {
      // Whole values are compared, forms included for plural messages.
      if (catalogue.value(key) != catalogue.value(other)) violations << key + " differs from " + other;
    }
    report(violations);
  }

  void lineBreaksMarkdownAndImagesAsInEnglish_data() { addLanguageRows(kTranslations); }
  void lineBreaksMarkdownAndImagesAsInEnglish() {
    QStringList violations;
    const auto compareBreaks = [&](const QString& where, const QString& text, const QString& reference) {
      // Line breaks must match in number and in whether the text begins or ends with one.
      if (text.count(u'\n') != reference.count(u'\n')) violations << where + ": line breaks differ";
      if (text.startsWith(u'\n') != reference.startsWith(u'\n')) violations << where + ": leading line break";
      if (text.endsWith(u'\n') != reference.endsWith(u'\n')) violations << where + ": trailing line break";
    };
    // The pieces of a run are shown as one text: its breaks may stand in another piece than in
    // English, where the language's lines end.
    QSet<QString> runKeys;
    // Each run's pieces are joined in the current language and in English and compared once as a
    // whole, labelled "a + b + c".
    for (const QStringList& run : rules().fragmentRuns) {
      QString text, reference;
      for (const QString& key : run) {
        runKeys << key;
        text += file().value(key).toString();
        reference += english(key);
      }
      compareBreaks(run.join(QStringLiteral(" + ")), text, reference);
    }
    // A plain text's location is its key, so run keys are skipped here; plural forms ("key.form")
    // never match a run key and are always compared one by one.
    for (const auto& [where, text, reference] : pairedTexts(file())) {
      if (!runKeys.contains(where)) compareBreaks(where, text, reference);
      // The count of "**" markers must match English, e.g. "**Tap** here" has two.
      if (text.count(QStringLiteral("**")) != reference.count(QStringLiteral("**"))) {
        violations << where + ": bold markers differ";
      }
      // Numbered steps must match English in number and order, and images must match path by path.
      if (numberedStepsOf(text) != numberedStepsOf(reference)) violations << where + ": numbered steps differ";
      if (imagesOf(text) != imagesOf(reference)) violations << where + ": images differ";
    }
    report(violations);
  }

  // Two steps of one instruction (the keys of a table row, or the numbered steps of one text)
  // read alike only where their English texts do.
  void stepsReadAlikeOnlyWhereEnglishDoes_data() { addLanguageRows(kTranslations, true); }
  void stepsReadAlikeOnlyWhereEnglishDoes() {
    // Instruction groups come from two sources: the fixed key rows of kInstructionSteps and each
    // text's own numbered steps.
    const QJsonObject catalogue = file();
    QList<QList<std::tuple<QString, QString, QString>>> instructions;
    for (const QStringList& keys : kInstructionSteps) {
      QList<std::tuple<QString, QString, QString>> steps;
      // Each step as its location, the translated text and the English text.
      for (const QString& key : keys) steps.append({key, catalogue.value(key).toString(), english(key)});
      instructions << steps;
    }
    for (const auto& [where, text, reference] : pairedTexts(catalogue)) {
      const QMap<QString, QString> translated = numberedStepTextsOf(text);
      const QMap<QString, QString> original = numberedStepTextsOf(reference);
      QList<std::tuple<QString, QString, QString>> steps;
      for (auto it = translated.begin(); it != translated.end(); ++it) {
        // Steps are matched to English by number; a step English lacks pairs with an empty text.
        steps.append({where + QStringLiteral(" step ") + it.key(), it.value(), original.value(it.key())});
      }
      instructions << steps;
    }
    QStringList violations;
    for (const auto& steps : instructions) {
      // Every pair within a group is compared once: two steps that read alike where English reads
      // them differently are reported, the earlier "reads as" the later.
      for (qsizetype i = 0; i < steps.size(); ++i) {
        for (qsizetype j = i + 1; j < steps.size(); ++j) {
          const auto& [where, text, reference] = steps[i];
          const auto& [otherWhere, otherText, otherReference] = steps[j];
          if (text == otherText && reference != otherReference) violations << where + " reads as " + otherWhere;
        }
      }
    }
    report(violations);
  }

  void namesStayInLatinLetters_data() { addLanguageRows(kLanguages); }
  void namesStayInLatinLetters() {
    QStringList violations;
    // The settings family has no product-name table, so only the counts below apply to it.
    const auto& productNames = rules().productNames;
    for (auto it = productNames.begin(); it != productNames.end(); ++it) {
      // The required text is matched as a substring; entries with bold markers require the markers
      // around the name as well.
      if (!file().value(it.key()).toString().contains(it.value())) violations << it.key() + ": lacks " + it.value();
    }
    for (const auto& [where, text, reference] : pairedTexts(file())) {
      // The product name must occur as often as in English, in every text and every plural form.
      if (text.count(QStringLiteral("Kestrix")) != reference.count(QStringLiteral("Kestrix"))) {
        violations << where + ": the product name differs from English";
      }
      for (const QString& name : kLatinNames) {
        // One direction only: a translation may add a listed name English lacks, but may not drop
        // one English has.
        if (reference.contains(name) && !text.contains(name)) violations << where + ": lacks " + name;
      }
    }
    report(violations);
  }

  void noAddressesAndOnlyTheArabicMarks_data() { addLanguageRows(kLanguages); }
  void noAddressesAndOnlyTheArabicMarks() {
    QFETCH(QString, language);
    // A text must hold no e-mail address and nothing shaped like a web address or a common domain
    // ending.
    static const QRegularExpression email(QStringLiteral("[\\w.+-]+@[\\w-]+\\.[\\w.]+"));
    static const QRegularExpression web(QStringLiteral("https?://|www\\.|\\.(com|org|net|io)\\b"));
    // The bidirectional marks, embeddings, overrides and isolates.
    static const QRegularExpression controls(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{061C}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    static const QRegularExpression nonAsciiDigits(QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"));
    QStringList violations;
    for (const auto& [where, text, reference] : pairedTexts(file())) {
      if (email.match(text).hasMatch() || web.match(text).hasMatch()) violations << where + ": holds an address";
      // Catalogue texts keep ASCII digits in every language, Arabic included; the language's
      // digits come from number() and digits() when texts are produced.
      if (nonAsciiDigits.match(text).hasMatch()) violations << where + ": digits must be ASCII";
      QString rest = text;
      const QString key = where.section(u'.', 0, 0);
      if (language == "ar" && rules().percentOpeners.contains(key)) {
        // For an Arabic percent opener, the mark must be the first character and a digit the
        // second; the size check guards the read of text[1].
        if (!text.startsWith(kRlm) || text.size() < 2 || !text[1].isDigit()) {
          violations << where + ": must open with a right-to-left mark and the number";
        }
        // The one allowed leading mark is dropped before the search for control characters, so any
        // other mark in the text is still reported.
        rest = text.mid(1);
      }
      if (controls.match(rest).hasMatch()) violations << where + ": holds a directional control character";
      // The Arabic percent sign U+066A belongs in exactly one text, this key in Arabic, which must
      // then hold no ASCII % at all; anywhere else it is reported.
      const bool arabicPercent = language == "ar" && key == "sweepSpywareNeverKnowPercentBold";
      if (text.contains(QChar(0x066A)) != arabicPercent) violations << where + ": Arabic percent sign misplaced";
      if (arabicPercent && text.contains(u'%')) violations << where + ": must use the Arabic percent sign";
    }
    report(violations);
  }

  void numbersAndPlaceholdersAsInEnglish_data() { addLanguageRows(kTranslations); }
  void numbersAndPlaceholdersAsInEnglish() {
    QStringList violations;
    const QJsonObject catalogue = file();
    const QJsonObject englishTexts = englishFile();
    for (const QString& key : messageKeys(englishTexts)) {
      if (englishTexts.value(key).isObject()) continue;  // plural forms: see pluralFormsFollowTheTables
      // A missing key gives an empty text, which then differs in placeholders or numbers from
      // English wherever English has any.
      const QString text = catalogue.value(key).toString();
      const QString reference = english(key);
      QStringList placeholders = placeholdersOf(text);
      QStringList expected = placeholdersOf(reference);
      // Placeholder lists are compared in order first; if they hold the same names in another
      // order, the violation reports the order rather than a difference.
      if (placeholders != expected) {
        std::sort(placeholders.begin(), placeholders.end());
        std::sort(expected.begin(), expected.end());
        // Single-argument messages may place the argument anywhere; two-argument ones
        // keep the order of their arguments.
        violations << key + (placeholders == expected && expected.size() > 1 ? ": arguments out of call order"
                                                                             : ": placeholders differ from English");
      }
      // The sorted runs must match, so numbers may move within a sentence but not change: a
      // translation writing 4 where English writes 3 is reported.
      if (digitRunsOf(text) != digitRunsOf(reference)) violations << key + ": numbers differ from English";
      static const QRegularExpression percent(QStringLiteral("[%\\x{066A}]"));
      for (const auto& match : percent.globalMatch(text)) {
        const qsizetype at = match.capturedStart();
        // A percent sign must directly follow a digit or a placeholder's closing brace, as in
        // "85%" or "{score}%"; one at the very start of a text is reported too.
        if (at == 0 || !(text[at - 1].isDigit() || text[at - 1] == u'}')) {
          violations << key + ": percent sign not directly after the number";
        }
      }
    }
    report(violations);
  }

  void particularForms_data() { addLanguageRows(kLanguages, true); }
  void particularForms() {
    QFETCH(QString, language);
    const QJsonObject catalogue = file();
    QStringList violations;
    // Checked in English as well, since addLanguageRows is given every language here.
    if (!catalogue.value("onboardingCtaAntiSpyScore").toString().contains("{score}%")) {
      violations << "onboardingCtaAntiSpyScore: the score must be followed directly by %";
    }
    const QString tapApp = catalogue.value("spywareScanStepTapApp").toString();
    // French wraps the name in guillemets with no-break spaces inside; every other language uses
    // ASCII double quotes.
    const QString quoted =
        language == "fr" ? QStringLiteral("«\u00A0{appName}\u00A0»") : QStringLiteral("\"{appName}\"");
    if (!tapApp.contains(quoted)) violations << "spywareScanStepTapApp: the app name must read " + quoted;
    const QJsonObject countdown = catalogue.value("controlsNoCodeResend").toObject();
    for (auto form = countdown.begin(); form != countdown.end(); ++form) {
      const QString text = form.value().toString();
      // German's forms must contain "{count} Sek."; Arabic's few form must contain "{count}"
      // followed by kArabicSecondsFew. Forms without {count}, such as Arabic's zero, one and two,
      // are not checked.
      const QString unit = language == "ar" && form.key() == "few" ? kArabicSecondsFew : kSecondsUnit.value(language);
      if (text.contains("{count}") && !text.contains("{count}" + unit)) {
        violations << "controlsNoCodeResend." + form.key() + ": the seconds must be followed by" + unit;
      }
    }
    // Closing quotes and guillemets are stripped from the end first, so the label may be quoted or
    // not and must then end the text.
    QString removeApp = catalogue.value("spywareScanIosStepTapRemoveApp").toString();
    while (!removeApp.isEmpty() && QStringLiteral("»“\"").contains(removeApp.back())) removeApp.chop(1);
    if (!removeApp.endsWith(kRemoveAppLabel.value(language))) {
      violations << "spywareScanIosStepTapRemoveApp: must name " + kRemoveAppLabel.value(language);
    }
    // Both texts must begin with a line break, so each version stands on its own line after the
    // description.
    for (const QString& key : QStringList{"systemCheckOsDescCurrentVersion", "systemCheckOsDescLatestVersion"}) {
      if (!catalogue.value(key).toString().startsWith(u'\n')) violations << key + ": must begin with a line break";
    }
    const QString step2 = catalogue.value("adBlockerSetupStep2").toString();
    // Arabic points the settings path the other way, with ←; the count of the right arrow must
    // equal English's count of →, and the other arrow must not appear.
    const QString arrow = language == "ar" ? QStringLiteral("←") : QStringLiteral("→");
    const QString wrongArrow = language == "ar" ? QStringLiteral("→") : QStringLiteral("←");
    if (step2.count(arrow) != english("adBlockerSetupStep2").count(QStringLiteral("→")) || step2.contains(wrongArrow)) {
      violations << "adBlockerSetupStep2: the settings path must use " + arrow;
    }
    for (const QString& key : kStatusWords) {
      const QString word = catalogue.value(key).toString();
      // An empty word is reported as well.
      if (word != word.trimmed() || word.isEmpty()) violations << key + ": a status word has no outer blanks";
      // Letters without case never count as upper case, so Arabic passes this check.
      if (language != "de" && !word.isEmpty() && word[0].isUpper()) violations << key + ": a status word is lower case";
    }
    // Whole JSON values are compared, so every form must match when the message is plural.
    if (language == "ar" && catalogue.value("screenUnlockRecordCount") != catalogue.value("screenUnlockRecordsCount")) {
      violations << "screenUnlockRecordCount and screenUnlockRecordsCount read the same in Arabic";
    }
    report(violations);
  }

  void arabicPunctuation_data() { addLanguageRows({"ar"}); }
  void arabicPunctuation() {
    QStringList violations;
    for (const auto& [where, text, reference] : pairedTexts(file())) {
      // Arabic texts must use the Arabic question mark and comma instead of the ASCII ones.
      if (text.contains(u'?')) violations << where + ": uses ? instead of ؟";
      QString withoutImages = text;
      // Image markup is removed first, so a comma inside an image path does not count.
      withoutImages.remove(QRegularExpression(QStringLiteral("!\\[drawing\\]\\([^)]*\\)")));
      if (withoutImages.contains(u',')) violations << where + ": uses , instead of ،";
    }
    report(violations);
  }

  void frenchSpacing_data() { addLanguageRows({"fr"}); }
  void frenchSpacing() {
    QStringList violations;
    for (const auto& [where, text, reference] : pairedTexts(file())) {
      for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar before = i > 0 ? text[i - 1] : QChar();
        const QChar after = i + 1 < text.size() ? text[i + 1] : QChar();
        // A colon after a placeholder or a digit, as in "{minutes}:{seconds}" or "04:59", or
        // before a slash, needs no space.
        const bool timeOrPath = c == u':' && (before == u'}' || before.isDigit() || after == u'/');
        // Each of ? ! : ; » needs U+00A0 or U+202F directly before it; an ordinary space is
        // reported, and so is one of them opening a text, where before is the null character.
        if (QStringLiteral("?!:;»").contains(c) && !timeOrPath && before != QChar(0x00A0) && before != QChar(0x202F)) {
          violations << where + ": needs a no-break space before " + c;
        }
        // A closing « at the end of a text has a null after it and is reported.
        if (c == u'«' && after != QChar(0x00A0) && after != QChar(0x202F)) {
          violations << where + ": needs a no-break space after «";
        }
      }
    }
    report(violations);
  }

  void fragmentsJoinIntoOneText_data() { addLanguageRows(kLanguages); }
  void fragmentsJoinIntoOneText() {
    const QJsonObject catalogue = file();
    QStringList violations;
    for (const QStringList& run : rules().fragmentRuns) {
      // Each joint of neighbouring pieces is checked once; a joint with an empty piece is skipped.
      for (qsizetype i = 0; i + 1 < run.size(); ++i) {
        const QString left = catalogue.value(run[i]).toString();
        const QString right = catalogue.value(run[i + 1]).toString();
        if (left.isEmpty() || right.isEmpty()) continue;
        const QString joint = run[i] + " + " + run[i + 1];
        // E.g. "on " + " your" doubles a blank, "on" + "your" misses one, and "word " + "." puts a
        // blank before punctuation.
        if (isBlank(left.back()) && isBlank(right.front())) violations << joint + ": doubled blank";
        // A piece that starts with a letter or digit needs the piece before to end in a blank or
        // an opener, except after a standalone Arabic "و".
        if (right.front().isLetterOrNumber() && !opensWord(left.back()) && !isJoinedArabicAnd(left)) {
          violations << joint + ": missing blank";
        }
        if (QStringLiteral(".,").contains(right.front()) && isBlank(left.back())) {
          violations << joint + ": blank before punctuation";
        }
      }
    }
    report(violations);
  }

  void pluralFormsFollowTheTables_data() { addLanguageRows(kLanguages, true); }
  void pluralFormsFollowTheTables() {
    QFETCH(QString, language);
    const QJsonObject catalogue = file();
    QStringList violations;
    for (auto it = kPluralTables.begin(); it != kPluralTables.end(); ++it) {
      const QString& key = it.key();
      const PluralTable& table = it.value();
      // Every language but Arabic and Polish takes the western forms.
      const QStringList expected = language == "ar" ? table.arabic : language == "pl" ? table.polish : table.western;
      QStringList showCount = language == "ar"   ? table.countArabic
                              : language == "pl" ? table.countPolish
                                                 : table.countWestern;
      // In French and Portuguese the one form of the digit-writing messages shows {count} too.
      if (kOneFormWritesDigit.contains(key) && kOneFormShowsCountIn.contains(language)) showCount << "one";
      const auto forms = textsOf(catalogue.value(key));
      const QStringList names = forms.keys();
      // The message must be a JSON object with exactly the expected form names; otherwise the
      // per-form checks are skipped for that key.
      if (!catalogue.value(key).isObject() ||
          QSet<QString>(names.begin(), names.end()) != QSet<QString>(expected.begin(), expected.end())) {
        violations << key + ": forms must be " + expected.join(", ");
        continue;
      }
      for (auto form = forms.begin(); form != forms.end(); ++form) {
        const QString where = key + u'.' + form.key();
        const qsizetype counts = form.value().count(QStringLiteral("{count}"));
        // E.g. Polish sarvBreachesCount must show {count} once in few, many and other and not at
        // all in zero or one; English shows it only in other.
        if (counts != (showCount.contains(form.key()) ? 1 : 0)) {
          violations << where + (counts ? ": must not show the count" : ": must show the count once");
        }
        // Once {count} is removed, any remaining brace is a placeholder no form may hold.
        if (QString(form.value()).remove(QStringLiteral("{count}")).contains(u'{'))
          violations << where + ": stray brace";
        // English "You have 1 breach" writes the digit run "1" in its one form; French and
        // Portuguese must not, and no other form may hold a run of exactly "1", though "12" does
        // not count.
        const bool writesDigit = kOneFormWritesDigit.contains(key) && form.key() == "one" && language != "ar" &&
                                 !kOneFormShowsCountIn.contains(language);
        if (writesDigit != digitRunsOf(form.value()).contains("1")) {
          violations << where + (writesDigit ? ": must write the digit 1" : ": must not write the digit 1");
        }
        // Arabic's zero, one and two forms must hold no digits at all, since these forms name the
        // number in words.
        if (language == "ar" && QStringList{"zero", "one", "two"}.contains(form.key()) &&
            !digitRunsOf(form.value()).isEmpty()) {
          violations << where + ": an Arabic zero, one or two form is a phrase without digits";
        }
      }
    }
    report(violations);
  }
};

}  // namespace

KESTRIX_CORE_TEST(CatalogueLint)

}  // namespace tst_catalogue_lint

#include "tst_catalogue_lint.moc"
