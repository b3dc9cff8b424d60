// CLDR plural categories as ICU gives them, the form choice of plural messages, and that
// choice applied to the shipped catalogues.

#include <QTest>

#include "catalogue_files.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/locale_digits.h"
#include "l10n/plural_message.h"
#include "l10n/plural_rules.h"
#include "runner/test_registry.h"

namespace tst_plural_rules {

using namespace kestrix::l10n;
using namespace kestrix::l10n::test;

namespace {

constexpr std::string_view kCountArg[] = {"count"};

// A plural message whose forms read their own category name.
PluralMessage namedForms(const QStringList& categories) {
  // There is one slot per plural category; an empty slot means the message lacks that form.
  std::array<std::optional<MessageTemplate>, kPluralCategoryCount> forms;
  for (const QString& name : categories) {
    // Each form's text is its own category name, so formatting the chosen form shows which
    // category was picked. The optional is dereferenced, so every name given must be a valid
    // category name.
    forms[size_t(*pluralCategoryFromName(name))] = MessageTemplate::parse(name, kCountArg);
  }
  return PluralMessage(std::move(forms));
}

// The text a catalogue file gives for one form of a plural message and a count.
QString formText(const QString& language, const QString& key, const QString& form, int count) {
  // This reads the raw text of one form for the key straight from the shipped catalogue file for
  // the language.
  QString text = catalogueFile(language).value(key).toObject().value(form).toString();
  // The count in the language's digits.
  return text.replace(QStringLiteral("{count}"), LocaleDigits(language).number(count));
}

}  // namespace

class PluralRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row lists counts that must all fall in the same category. For example, in Polish 22 is
  // few while 12 and 21 are many, because few needs a last digit of 2 to 4 outside the teens.
  void cldrCategories_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<PluralCategory>("expected");
    using C = PluralCategory;
    QTest::newRow("ar zero") << "ar" << QList<int>{0} << C::zero;
    QTest::newRow("ar one") << "ar" << QList<int>{1} << C::one;
    QTest::newRow("ar two") << "ar" << QList<int>{2} << C::two;
    QTest::newRow("ar few") << "ar" << QList<int>{3, 10, 103, 110, 1005} << C::few;
    QTest::newRow("ar many") << "ar" << QList<int>{11, 99, 111, 199} << C::many;
    QTest::newRow("ar other") << "ar" << QList<int>{100, 101, 102, 200, 1000} << C::other;
    QTest::newRow("pl one") << "pl" << QList<int>{1} << C::one;
    QTest::newRow("pl few") << "pl" << QList<int>{2, 3, 4, 22, 24, 102} << C::few;
    QTest::newRow("pl many") << "pl" << QList<int>{0, 5, 12, 14, 21, 25, 31, 112, 114} << C::many;
    // French and Portuguese share these rows: 0 and 1 are one, exact millions are many, and
    // 1000001 is other.
    for (const char* language : {"fr", "pt"}) {
      QTest::addRow("%s one", language) << language << QList<int>{0, 1} << C::one;
      QTest::addRow("%s many", language) << language << QList<int>{1000000, 2000000} << C::many;
      QTest::addRow("%s other", language) << language << QList<int>{2, 17, 1000, 1000001} << C::other;
    }
    // Spanish and Italian differ from French and Portuguese only for 0, which is other here.
    for (const char* language : {"es", "it"}) {
      QTest::addRow("%s one", language) << language << QList<int>{1} << C::one;
      QTest::addRow("%s many", language) << language << QList<int>{1000000} << C::many;
      QTest::addRow("%s other", language) << language << QList<int>{0, 2, 1000, 1000001} << C::other;
    }
    // German and English have only the one and other categories; a million is other.
    for (const char* language : {"de", "en"}) {
      QTest::addRow("%s one", language) << language << QList<int>{1} << C::one;
      QTest::addRow("%s other", language) << language << QList<int>{0, 2, 1000000} << C::other;
    }
  }
  void cldrCategories() {
    QFETCH(QString, language);
    QFETCH(QList<int>, counts);
    QFETCH(PluralCategory, expected);
    const PluralRules rules(language);
    for (int count : counts) {
      // The failure message names the language and count, because a row checks several counts.
      QVERIFY2(rules.select(count) == expected, qPrintable(language + u' ' + QString::number(count)));
    }
  }

  // These rows show the order of choice. An explicit zero form is taken for 0 even where the
  // language's rules say otherwise. Next comes the language's category, and if that form is
  // missing, other. For example, "fr million" is many by the rules, but with no many form it shows
  // "other".
  void exactCountsComeBeforeTheLanguageRules_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QStringList zeroOneOther{"zero", "one", "other"};
    const QStringList oneOther{"one", "other"};
    const QStringList polish{"one", "few", "many", "other"};
    const QStringList arabic{"zero", "one", "two", "few", "many", "other"};
    QTest::newRow("en zero form for 0") << "en" << zeroOneOther << 0 << "zero";
    QTest::newRow("en without zero form: other for 0") << "en" << oneOther << 0 << "other";
    QTest::newRow("en two: other") << "en" << zeroOneOther << 2 << "other";
    QTest::newRow("fr 0 reads as one") << "fr" << oneOther << 0 << "one";
    QTest::newRow("fr zero form wins for 0") << "fr" << zeroOneOther << 0 << "zero";
    QTest::newRow("fr million: many, else other") << "fr" << oneOther << 1000000 << "other";
    QTest::newRow("de 0: other") << "de" << oneOther << 0 << "other";
    QTest::newRow("pl 0 without zero form: many") << "pl" << polish << 0 << "many";
    QTest::newRow("pl 23: few") << "pl" << polish << 23 << "few";
    QTest::newRow("ar 0 without zero form: other") << "ar" << oneOther << 0 << "other";
    QTest::newRow("ar 2 without two form: other") << "ar" << oneOther << 2 << "other";
    // For Arabic 2 the two form is missing here, and with a few form present the message takes few
    // instead of other.
    QTest::newRow("ar 2 falls back to few") << "ar" << QStringList{"one", "few", "other"} << 2 << "few";
    QTest::newRow("ar 102: other") << "ar" << arabic << 102 << "other";
    QTest::newRow("ar 1 always one") << "ar" << arabic << 1 << "one";
  }
  void exactCountsComeBeforeTheLanguageRules() {
    QFETCH(QString, language);
    QFETCH(QStringList, forms);
    QFETCH(int, count);
    QFETCH(QString, expected);
    const PluralRules rules(language);
    // The form texts hold no placeholders, so formatting with no values returns the category name.
    QCOMPARE(namedForms(forms).select(count, rules).format({}), expected);
  }

  // Each row names the form whose file text, with the count in the language's digits, must equal
  // what the generated accessor returns for every listed count.
  void catalogueForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("form");
    QTest::newRow("ar zero") << "ar"
                             << "sarvYouHaveBreaches" << QList<int>{0} << "zero";
    QTest::newRow("ar one") << "ar"
                            << "sarvYouHaveBreaches" << QList<int>{1} << "one";
    QTest::newRow("ar two") << "ar"
                            << "sarvYouHaveBreaches" << QList<int>{2} << "two";
    QTest::newRow("ar few") << "ar"
                            << "sarvYouHaveBreaches" << QList<int>{3, 10, 103} << "few";
    QTest::newRow("ar many") << "ar"
                             << "sarvYouHaveBreaches" << QList<int>{11, 99} << "many";
    QTest::newRow("ar other") << "ar"
                              << "sarvYouHaveBreaches" << QList<int>{100, 102} << "other";
    // This message has no two form and no zero form, so both 2 and 0 end up in other, unlike
    // sarvYouHaveBreaches above.
    QTest::newRow("ar threat, no two form") << "ar"
                                            << "onboardingHiddenAppsThreat" << QList<int>{0, 2} << "other";
    // In Polish, sarvBreachesCount has an explicit zero form while sarvDataBreachesFound does not,
    // which is why 0 gives different forms for the two keys.
    QTest::newRow("pl zero form") << "pl"
                                  << "sarvBreachesCount" << QList<int>{0} << "zero";
    QTest::newRow("pl 0 without zero form") << "pl"
                                            << "sarvDataBreachesFound" << QList<int>{0} << "many";
    QTest::newRow("pl few") << "pl"
                            << "sarvDataBreachesFound" << QList<int>{2, 4, 22, 24} << "few";
    QTest::newRow("pl many") << "pl"
                             << "sarvDataBreachesFound" << QList<int>{5, 12, 14, 21, 112} << "many";
    for (const char* language : {"fr", "pt"}) {
      QTest::addRow("%s 0 takes the one form", language)
          << language << "sarvDataBreachesFound" << QList<int>{0} << "one";
    }
    for (const char* language : {"de", "es", "it", "en"}) {
      QTest::addRow("%s 0 takes the other form", language)
          << language << "sarvDataBreachesFound" << QList<int>{0} << "other";
    }
    // Count 1 must take the one form in every language of kLanguages, including those whose one
    // category also covers 0.
    for (const QString& language : kLanguages) {
      QTest::addRow("%s 1 takes the one form", qPrintable(language))
          << language << "sarvDataBreachesFound" << QList<int>{1} << "one";
    }
    QTest::newRow("en zero form") << "en"
                                  << "sarvYouHaveBreaches" << QList<int>{0} << "zero";
    QTest::newRow("en other") << "en"
                              << "sarvYouHaveBreaches" << QList<int>{2, 12, 1000} << "other";
  }
  void catalogueForms() {
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QList<int>, counts);
    QFETCH(QString, form);
    const auto texts = lookupAppLocalizations(QLocale(language));
    for (int count : counts) {
      QString shown;
      // The accessor is looked up by name through the meta-object. The key must therefore be an
      // invokable method taking one int and returning QString; otherwise invokeMethod returns
      // false and the QVERIFY fails.
      QVERIFY(QMetaObject::invokeMethod(texts.get(), key.toLatin1().constData(), Q_RETURN_ARG(QString, shown),
                                        Q_ARG(int, count)));
      QCOMPARE(shown, formText(language, key, form, count));
    }
  }

  // French and Portuguese read 0 with the one form, so their one forms show the count
  // instead of a written 1.
  void noLanguageShowsOneForZero() {
    // Each language is checked for three count messages at 0; none may contain the character '1'.
    for (const QString& language : kLanguages) {
      const auto texts = lookupAppLocalizations(QLocale(language));
      for (const QString& text : {texts->sarvDataBreachesFound(0), texts->onboarding2ScanStatusDangerousAppsFound(0),
                                  texts->onboardingHiddenAppsFound(0)}) {
        QVERIFY2(!text.contains(u'1'), qPrintable(language + ": " + text));
      }
    }
  }
};

KESTRIX_CORE_TEST(PluralRulesTest)

}  // namespace tst_plural_rules

#include "tst_plural_rules.moc"
