// Locale lookup, the generated catalogue class and the messages with arguments.

#include <QMetaProperty>
#include <QTest>

#include "catalogue_files.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/localizations_delegate.h"
#include "l10n/unsupported_locale_error.h"
#include "runner/test_registry.h"

namespace tst_app_localizations {

using namespace kestrix::l10n;
using namespace kestrix::l10n::test;

namespace {

// The exact text the lookup's UnsupportedLocaleError must carry, with the locale written as its
// codes, e.g. "zh_CN", or just "ru" when no country is given.
QString unsupportedLocaleMessage(const QString& text) {
  return "AppLocalizations.delegate failed to load unsupported locale \"" + text +
         "\". This is likely an issue with the localizations generation tool. Please file an issue on "
         "GitHub with a reproducible sample app and the gen-l10n configuration that was used.";
}

// The message of the lookup's UnsupportedLocaleError.
QString lookupFailure(const LocaleCodes& locale) {
  // The lookup is expected to throw; its result is discarded.
  try {
    lookupAppLocalizations(locale);
  } catch (const UnsupportedLocaleError& error) {
    return QString::fromStdString(error.what());
  }
  // A text that never equals unsupportedLocaleMessage, so a lookup that succeeds fails the
  // comparison with a readable value.
  return QStringLiteral("(the lookup succeeded)");
}

}  // namespace

// Tests how locales resolve to a catalogue, the generated class read through its meta-object
// properties, and the messages that take arguments or plural counts.
class AppLocalizationsTest : public QObject {
  Q_OBJECT

 private slots:
  // A locale with a country resolves by its language alone: each row gives a locale and the
  // catalogue language it must land on, e.g. pt_BR and pt_PT both give "pt"; "pl" has no country
  // at all.
  void lookupByLanguageOnly_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("localeName");
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "pt";
    QTest::newRow("en_GB") << "en_GB"
                           << "en";
    QTest::newRow("ar_EG") << "ar_EG"
                           << "ar";
    QTest::newRow("de_AT") << "de_AT"
                           << "de";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "fr";
    QTest::newRow("es_MX") << "es_MX"
                           << "es";
    QTest::newRow("it_CH") << "it_CH"
                           << "it";
    QTest::newRow("pl") << "pl"
                        << "pl";
  }
  void lookupByLanguageOnly() {
    QFETCH(QString, locale);
    QFETCH(QString, localeName);
    // isSupported must accept the same locales that the lookup then loads.
    QVERIFY(LocalizationsDelegate<AppLocalizations>::isSupported(QLocale(locale)));
    const auto texts = lookupAppLocalizations(QLocale(locale));
    QCOMPARE(texts->localeName(), localeName);
    // commonNext is compared with the compiled JSON file of the expected language, so the class
    // must answer from that file and not another language's.
    QCOMPARE(texts->commonNext(), catalogueFile(localeName).value("commonNext").toString());
  }

  // The message names the locale by its codes as given: neither Qt's mapping of a
  // deprecated code nor its dropping of an implied country shows.
  void unsupportedLanguages_data() {
    // Language and country codes as given, and the locale text the error message must contain.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << "zh" << "CN" << "zh_CN";
    QTest::newRow("Chinese, Taiwan") << "zh" << "TW" << "zh_TW";
    QTest::newRow("Hebrew by its old code") << "iw" << "IL" << "iw_IL";
    QTest::newRow("Hebrew") << "he" << "IL" << "he_IL";
    QTest::newRow("Russian, no country") << "ru" << "" << "ru";
    QTest::newRow("unknown code") << "xx" << "YY" << "xx_YY";
  }
  void unsupportedLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, text);
    // Built directly from the two codes; the Russian row's empty country leaves only the language
    // in the message.
    const LocaleCodes locale(language, country);
    // The delegate must reject the locale before the lookup is asked for it.
    QVERIFY(!LocalizationsDelegate<AppLocalizations>::isSupported(locale));
    QCOMPARE(lookupFailure(locale), unsupportedLocaleMessage(text));
  }

  // A Qt locale keeps its country in the message too.
  void unsupportedQtLocaleIsNamedWithItsCountry() {
    // lookupFailure takes LocaleCodes, so the QLocale converts here, and the message must still
    // show both "zh" and "CN".
    QCOMPARE(lookupFailure(QLocale("zh_CN")), unsupportedLocaleMessage("zh_CN"));
  }

  // Every key, alias included, reads a non-empty text in every language, and the aliases
  // read their target's text.
  void everyLanguageAnswersEveryKey() {
    // The alias table is read from the English file only, mapping an alias key to the key whose
    // text it reads; an empty table would leave the alias loop checking nothing.
    const QJsonObject aliases = catalogueFile("en").value("@@aliases").toObject();
    QVERIFY(!aliases.isEmpty());
    for (const QString& language : kLanguages) {
      const auto texts = lookupAppLocalizations(QLocale(language));
      const QMetaObject* meta = texts->metaObject();
      // Properties from propertyOffset() on are the ones AppLocalizations declares itself; the
      // lower bound of 650 keeps the loop from passing on a class that exposes few texts.
      QVERIFY(meta->propertyCount() - meta->propertyOffset() > 650);
      for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        // Trimming makes a text of blanks fail as well; the failure message names the language and
        // the property.
        const QString text = meta->property(i).read(texts.get()).toString();
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(language + u' ' + meta->property(i).name()));
      }
      for (auto it = aliases.begin(); it != aliases.end(); ++it) {
        // QObject::property takes a Latin-1 name, hence the conversion of both keys.
        QCOMPARE(texts->property(it.key().toLatin1()).toString(),
                 texts->property(it.value().toString().toLatin1()).toString());
      }
    }
  }

  // Rows are built from one English lookup, so each row carries the produced text next to the
  // expected one and the test only compares.
  void englishMessages_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    const auto en = lookupAppLocalizations(QLocale("en"));
    // 0 takes English's zero form, which writes no digit; 1 takes the one form and 12 the other
    // form.
    QTest::newRow("no breaches") << en->sarvYouHaveBreaches(0) << "You have no breaches";
    QTest::newRow("one breach") << en->sarvYouHaveBreaches(1) << "You have 1 breach";
    QTest::newRow("twelve breaches") << en->sarvYouHaveBreaches(12) << "You have 12 breaches";
    // This message has no zero form in English, so 0 falls to the other form and is written as a
    // digit.
    QTest::newRow("zero hidden apps") << en->onboardingHiddenAppsFound(0) << "0 hidden apps found.";
    QTest::newRow("one hidden app") << en->onboardingHiddenAppsFound(1) << "1 hidden app found.";
    QTest::newRow("two data breaches") << en->sarvBreachesCount(2) << "2 data breaches";
    // Counts are written without a group separator: 1000 stays "1000".
    QTest::newRow("thousand, no separator") << en->sarvBreachesCount(1000) << "1000 data breaches";
    // The argument sits between U+2068 and U+2069, a first-strong isolate and its closing mark, so
    // a name of either direction does not reorder the text around it; the quotes stay outside.
    QTest::newRow("tap app") << en->spywareScanStepTapApp("Notes") << QStringLiteral(u"Tap \"\u2068Notes\u2069\"");
    QTest::newRow("score") << en->onboardingCtaAntiSpyScore(85) << "Your Anti-spy score is 85%";
    QTest::newRow("resend") << en->loginResendCodeIn("04", "59") << "Resend code in 04:59";
    QTest::newRow("preparing") << en->scanStepPreparingFeature("Unlock catcher") << "Preparing Unlock catcher...";
    // Both versions are isolated the same way, each on its own line after the description.
    QTest::newRow("os outdated") << en->onboarding2ScanOsOutdatedDescription("16.1", "17.2")
                                 << QStringLiteral(u"Your device's operating system is out-of-date.\nYour OS version: "
                                                   u"\u206816.1\u2069\nThe latest OS version: \u206817.2\u2069");
    // The current-version text begins with a line break, as particularForms requires of it in
    // every language.
    QTest::newRow("current version") << en->systemCheckOsDescCurrentVersion("17.0")
                                     << QStringLiteral(u"\nYour version: \u206817.0\u2069");
    // The three fragments joined with nothing between them must read as one sentence, the rule
    // fragmentsJoinIntoOneText keeps for the catalogue.
    QTest::newRow("fragments") << en->screenUnlockTutorialStep2Prefix() + en->screenUnlockTutorialStep2Bold() +
                                      en->screenUnlockTutorialStep2Body()
                               << "Simply lock your phone and keep the app open. This will help you reveal the "
                                  "faces of any intruders.";
    QTest::newRow("alias") << en->inAppFeaturesTitle() << "How Kestrix Anti Spy can protect you:";
  }
  void englishMessages() {
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
  }

  // The resend countdown takes the form its count asks for in each language: Arabic's six
  // (its one and two forms name the seconds without a digit, 3 to 10 take the plural word),
  // Polish one, few and many, English one for all.
  void resendCountdownTakesTheFormOfItsCount_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    // The part every Arabic row shares; each row appends the phrase for its count.
    const QString arabic = QString::fromUtf8("لم يصلك رمز؟ أعد الإرسال ");
    QTest::newRow("ar 0") << "ar" << 0 << arabic + QString::fromUtf8("الآن");
    QTest::newRow("ar 1") << "ar" << 1 << arabic + QString::fromUtf8("بعد ثانية واحدة");
    QTest::newRow("ar 2") << "ar" << 2 << arabic + QString::fromUtf8("بعد ثانيتين");
    // From 3 on the count is written in Arabic-Indic digits; 3 to 10 fall in the few form, 11, 59
    // and 60 in many (count mod 100 between 11 and 99), 100 in other.
    QTest::newRow("ar 3") << "ar" << 3 << arabic + QString::fromUtf8("بعد ٣ ثوانٍ");
    QTest::newRow("ar 6") << "ar" << 6 << arabic + QString::fromUtf8("بعد ٦ ثوانٍ");
    QTest::newRow("ar 10") << "ar" << 10 << arabic + QString::fromUtf8("بعد ١٠ ثوانٍ");
    QTest::newRow("ar 11") << "ar" << 11 << arabic + QString::fromUtf8("بعد ١١ ثانية");
    QTest::newRow("ar 59") << "ar" << 59 << arabic + QString::fromUtf8("بعد ٥٩ ثانية");
    QTest::newRow("ar 60") << "ar" << 60 << arabic + QString::fromUtf8("بعد ٦٠ ثانية");
    QTest::newRow("ar 100") << "ar" << 100 << arabic + QString::fromUtf8("بعد ١٠٠ ثانية");
    // 103 falls in the few form again, since 103 mod 100 is 3.
    QTest::newRow("ar 103") << "ar" << 103 << arabic + QString::fromUtf8("بعد ١٠٣ ثوانٍ");
    // Polish counts cover one (1), few (2, 4, 22) and many (5, 12, 25, 60); the abbreviated unit
    // reads alike in all of them, so one template serves every row.
    for (const int seconds : {1, 2, 4, 5, 12, 22, 25, 60}) {
      QTest::addRow("pl %d", seconds) << "pl" << seconds
                                      << QStringLiteral("Brak kodu? Wyślij ponownie za %1 s").arg(seconds);
    }
    // English keeps "sec" for every count, 0 and 1 included.
    for (const int seconds : {0, 1, 30, 60}) {
      QTest::addRow("en %d", seconds) << "en" << seconds << QStringLiteral("No code? Resend it in %1 sec").arg(seconds);
    }
  }
  void resendCountdownTakesTheFormOfItsCount() {
    QFETCH(QString, language);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QCOMPARE(lookupAppLocalizations(QLocale(language))->controlsNoCodeResend(seconds), shown);
  }

  // The uppercase markers cannot occur in a translation, so indexOf finds the argument itself, and
  // comparing positions shows the arguments keep their order: minutes before seconds, city before
  // country.
  void argumentsInEveryLanguage() {
    for (const QString& language : kLanguages) {
      const auto t = lookupAppLocalizations(QLocale(language));
      const QString where = QStringLiteral(" in ") + language;
      const QString resend = t->loginResendCodeIn("MINUTES", "SECONDS");
      QVERIFY2(resend.indexOf("MINUTES") >= 0 && resend.indexOf("MINUTES") < resend.indexOf("SECONDS"),
               qPrintable(resend + where));
      const QString place = t->onboarding2LocationQuestionTitle("Lyon", "France");
      QVERIFY2(place.indexOf("Lyon") >= 0 && place.indexOf("Lyon") < place.indexOf("France"),
               qPrintable(place + where));
      // The outdated-OS text must keep its three lines in every language, with the current version
      // on the second and the latest on the third.
      const QStringList lines = t->onboarding2ScanOsOutdatedDescription("16.1", "17.2").split(u'\n');
      QCOMPARE(lines.size(), 3);
      QVERIFY2(lines[1].contains("16.1") && lines[2].contains("17.2"), qPrintable(lines.join(u'|') + where));
      // Counts inside messages are written as number() writes them, so the expected digits follow
      // the language.
      QVERIFY2(t->sarvBreachesCount(123456).contains(t->number(123456)), qPrintable(where));
      QVERIFY2(t->screenUnlockRecordsCount(12).contains(t->number(12)), qPrintable(where));
      // The score's percent sign must follow the formatted number directly, with no blank between.
      QVERIFY2(t->onboardingCtaAntiSpyScore(42).contains(t->number(42) + u'%'), qPrintable(where));
      QVERIFY2(t->spyCamUnknownDeviceName(7).contains(t->number(7)), qPrintable(where));
    }
  }

  void arabicSpecifics() {
    const auto ar = lookupAppLocalizations(QLocale("ar"));
    // In Arabic the singular and plural record-count messages give the same text for one record.
    QCOMPARE(ar->screenUnlockRecordCount(1), ar->screenUnlockRecordsCount(1));
    // This text opens with a percentage, so in Arabic it must begin with the right-to-left mark
    // U+200F.
    QVERIFY(ar->sweepSpywareNeverKnowPercentBold().startsWith(QChar(0x200F)));
    // The Arabic step keeps ASCII quotes around the isolated app name.
    QVERIFY(ar->spywareScanStepTapApp("Notes").contains(QStringLiteral(u"\"\u2068Notes\u2069\"")));
  }

  // Numbers follow the language's digits, in the counts of messages as in the numbers and
  // dates the screens write, so that no screen mixes two digit systems.
  void numbersUseTheLanguagesDigits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("count");     // number(1234)
    QTest::addColumn<QString>("version");   // digits("2026.12.1")
    QTest::addColumn<QString>("breaches");  // sarvBreachesCount(52)
    QTest::newRow("en") << "en" << "1234" << "2026.12.1" << "52";
    QTest::newRow("pl") << "pl" << "1234" << "2026.12.1" << "52";
    // Arabic expects Arabic-Indic digits in the formatted number, in the converted version string,
    // where the dots stay, and in the count of a message.
    QTest::newRow("ar") << "ar" << QString::fromUtf8("١٢٣٤") << QString::fromUtf8("٢٠٢٦.١٢.١")
                        << QString::fromUtf8("٥٢");
  }
  void numbersUseTheLanguagesDigits() {
    QFETCH(QString, language);
    QFETCH(QString, count);
    QFETCH(QString, version);
    QFETCH(QString, breaches);
    const auto t = lookupAppLocalizations(QLocale(language));
    // number() writes 1234 without a group separator in all three languages.
    QCOMPARE(t->number(1234), count);
    // digits() converts the digit characters of an existing string and leaves the rest as it is.
    QCOMPARE(t->digits(QStringLiteral("2026.12.1")), version);
    QVERIFY2(t->sarvBreachesCount(52).contains(breaches), qPrintable(t->sarvBreachesCount(52)));
    // Only day and year are compared, since the month name differs by language; both must match
    // number()'s digits.
    const QString date = t->localeDigits().date(QDate(2026, 12, 15), QStringLiteral("d MMM yyyy"));
    QVERIFY2(date.startsWith(t->number(15)) && date.endsWith(t->number(2026)), qPrintable(date));
  }
};

KESTRIX_CORE_TEST(AppLocalizationsTest)

}  // namespace tst_app_localizations

#include "tst_app_localizations.moc"
