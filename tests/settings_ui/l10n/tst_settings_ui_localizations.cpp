// The settings module's catalogue: lookup by language, the unsupported-locale error, the
// product name in its two messages, and the scope that follows the App's language.

#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

#include "l10n/localization_scope.h"
#include "l10n/unsupported_locale_error.h"
#include "runner/test_registry.h"
#include "settings_ui/l10n/settings_ui_localization_scope.h"
#include "settings_ui/l10n/settings_ui_localizations_lookup.h"

namespace tst_settings_ui_localizations {

using namespace kestrix;
using kestrix::l10n::LocaleCodes;

// Each language is looked up by its language code alone.
class SettingsUiLocalizationsTest : public QObject {
  Q_OBJECT

 private slots:
  // The country is ignored: pt_BR, pt_PT and plain pt all give the "pt" catalogue, and en_GB and
  // en_US both give "en".
  void lookupByLanguageOnly_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("title");
    QTest::newRow("pt_BR") << "pt" << "BR" << "pt" << "Configurações";
    QTest::newRow("pt_PT") << "pt" << "PT" << "pt" << "Configurações";
    QTest::newRow("pt") << "pt" << "" << "pt" << "Configurações";
    QTest::newRow("en_GB") << "en" << "GB" << "en" << "Settings";
    QTest::newRow("en_US") << "en" << "US" << "en" << "Settings";
    QTest::newRow("ar_EG") << "ar" << "EG" << "ar" << "الإعدادات";
    QTest::newRow("de_AT") << "de" << "AT" << "de" << "Einstellungen";
  }
  void lookupByLanguageOnly() {
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, localeName);
    QFETCH(QString, title);
    const LocaleCodes locale(language, country);
    // The support check and the lookup must agree on every row.
    QVERIFY(settings_ui::isSupportedBySettingsUiLocalizations(locale));
    const auto texts = settings_ui::lookupSettingsUiLocalizations(locale);
    QCOMPARE(texts->localeName(), localeName);
    QCOMPARE(texts->settingsPageTitle(), title);
  }

  // Hebrew, whether as "he" or as the older "iw", and Japanese lie outside the eight languages
  // that the catalogue holds.
  void aNinthLanguageIsNotSupported_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("text");
    QTest::newRow("he_IL") << "he" << "IL" << "he_IL";
    // The error quotes the code as it was given ("iw_IL"), not a mapped one.
    QTest::newRow("iw maps to he") << "iw" << "IL" << "iw_IL";
    // With no country, the quoted text is the language alone, with no underscore.
    QTest::newRow("ja") << "ja" << "" << "ja";
  }
  void aNinthLanguageIsNotSupported() {
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, text);
    const LocaleCodes locale(language, country);
    QVERIFY(!settings_ui::isSupportedBySettingsUiLocalizations(locale));
    try {
      settings_ui::lookupSettingsUiLocalizations(locale);
      // Reached only if the lookup returned instead of throwing.
      QFAIL("the lookup succeeded");
    } catch (const l10n::UnsupportedLocaleError& error) {
      // Compares the whole message, so any change to its wording fails here.
      QCOMPARE(QString::fromStdString(error.what()),
               "SettingsUiLocalizations.delegate failed to load unsupported locale \"" + text +
                   "\". This is likely an issue with the localizations generation tool. Please file an issue on "
                   "GitHub with a reproducible sample app and the gen-l10n configuration that was used.");
    }
  }

  // The English text places the name as given, "<b>" included, with no escaping.
  void theProductNameGoesWhereEnglishSaysKestrix() {
    const auto english = settings_ui::lookupSettingsUiLocalizations(LocaleCodes("en"));
    QCOMPARE(english->deleteAccountWarning("Acme <b>"),
             "If you delete your account now, you will\npermanently lose access to Acme <b>.");
    QCOMPARE(english->restoreAccountText1("Acme"),
             "You can change your mind and restore your Acme account within the\nnext 24 hours.");
    // Every other catalogue must hold the name exactly once in each of the two messages.
    for (const char* language : {"ar", "de", "es", "fr", "it", "pl", "pt"}) {
      const auto texts = settings_ui::lookupSettingsUiLocalizations(LocaleCodes(language));
      QCOMPARE(texts->deleteAccountWarning("Acme").count("Acme"), 1);
      QCOMPARE(texts->restoreAccountText1("Acme").count("Acme"), 1);
    }
  }

  // One language switch of the App changes the module's texts too.
  void theScopeFollowsTheAppsLanguage() {
    l10n::LocalizationScope app(QStringLiteral("en"));
    settings_ui::SettingsUiLocalizationScope scope(app);
    // The spy is attached before the switch, so exactly one languageChanged from that switch is
    // expected.
    QSignalSpy changed(&scope, &settings_ui::SettingsUiLocalizationScope::languageChanged);
    QCOMPARE(scope.texts()->settingsLanguageRow(), "Language");
    app.setLanguageCode("it");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(scope.texts()->settingsLanguageRow(), "Lingua");
    // After the switch, the App and the module report the same locale.
    QCOMPARE(app.texts()->localeName(), scope.texts()->localeName());
  }
};

KESTRIX_CORE_TEST(SettingsUiLocalizationsTest)

}  // namespace tst_settings_ui_localizations

#include "tst_settings_ui_localizations.moc"
