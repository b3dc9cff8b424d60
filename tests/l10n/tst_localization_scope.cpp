// The application's current language: resolution of stored codes and device locales,
// right-to-left layout, and QML bindings that follow a language switch.

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

#include "l10n/localization_scope.h"
#include "runner/test_registry.h"

namespace tst_localization_scope {

using namespace kestrix::l10n;

// Each test slot builds its own LocalizationScope, and each slot ending in _data feeds rows to the
// slot of the same name through QFETCH, so no state carries over between tests.
class LocalizationScopeTest : public QObject {
  Q_OBJECT

 private slots:
  // A regional code is reduced to its language ("pt_BR" shows "pt"). A code outside the supported
  // set falls back to "en", whether it is a real language ("zh"), text that is not a code at all,
  // or empty.
  void storedCodesAreResolved_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("supported") << "de"
                               << "de";
    QTest::newRow("a locale of a supported language") << "pt_BR"
                                                      << "pt";
    QTest::newRow("a language of a newer version") << "zh"
                                                   << "en";
    QTest::newRow("garbage") << "x-klingon!"
                             << "en";
    QTest::newRow("empty") << ""
                           << "en";
  }
  void storedCodesAreResolved() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // The scope's own code and the localeName of the texts it hands out are both checked, so the
    // two must agree after resolution.
    LocalizationScope scope(stored);
    QCOMPARE(scope.languageCode(), shown);
    QCOMPARE(scope.texts()->localeName(), shown);
  }

  // The device's preferred locales are tried in order and the first supported language wins. For
  // example, zh_CN is skipped and fr_CA gives "fr" before "de" is reached, while an empty list
  // gives "en".
  void deviceLocales_data() {
    QTest::addColumn<QList<QLocale>>("preferred");
    QTest::addColumn<QString>("language");
    QTest::newRow("only Chinese") << QList<QLocale>{QLocale("zh_CN")} << "en";
    QTest::newRow("first supported wins") << QList<QLocale>{QLocale("zh_CN"), QLocale("fr_CA"), QLocale("de")} << "fr";
    QTest::newRow("Brazilian") << QList<QLocale>{QLocale("pt_BR")} << "pt";
    QTest::newRow("none") << QList<QLocale>{} << "en";
  }
  void deviceLocales() {
    QFETCH(QList<QLocale>, preferred);
    QFETCH(QString, language);
    QCOMPARE(LocalizationScope::resolveDeviceLanguage(preferred), language);
  }

  // The direction is checked again after a switch, so it must follow each language change and not
  // only the one given at construction.
  void arabicLaysOutRightToLeft() {
    LocalizationScope scope("ar");
    QCOMPARE(scope.layoutDirection(), Qt::RightToLeft);
    scope.setLanguageCode("pl");
    QCOMPARE(scope.layoutDirection(), Qt::LeftToRight);
  }

  void switchingNotifiesOnlyOnChange() {
    LocalizationScope scope("en");
    QSignalSpy changed(&scope, &LocalizationScope::languageChanged);
    // Both calls resolve to the current "en" ("en_US" is reduced to its language), so neither may
    // emit; only the switch to "it" counts.
    scope.setLanguageCode("en");
    scope.setLanguageCode("en_US");
    QCOMPARE(changed.count(), 0);
    scope.setLanguageCode("it");
    QCOMPARE(changed.count(), 1);
  }

  // A QML binding re-reads its text when the language changes: the expression depends on
  // `texts`, whose notification fires with every switch.
  void qmlBindingsFollowTheLanguage() {
    LocalizationScope scope("en");
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("l10n", &scope);
    // Each expression is evaluated in the root context with no scope object, so "l10n" resolves
    // only through the context property set above.
    QQmlExpression next(engine.rootContext(), nullptr, "l10n.texts.commonNext");
    QQmlExpression breaches(engine.rootContext(), nullptr, "l10n.texts.sarvBreachesCount(3)");
    QQmlExpression alias(engine.rootContext(), nullptr, "l10n.texts.commonCancel");
    QQmlExpression rtl(engine.rootContext(), nullptr, "l10n.rightToLeft");
    // With notification on, each expression emits valueChanged when a property it read during
    // evaluate() signals; the evaluations below are what register those dependencies.
    for (QQmlExpression* expression : {&next, &breaches, &alias, &rtl}) expression->setNotifyOnValueChanged(true);
    QCOMPARE(next.evaluate().toString(), "Next");
    QCOMPARE(breaches.evaluate().toString(), "3 data breaches");
    QCOMPARE(alias.evaluate().toString(), "Cancel");
    QCOMPARE(rtl.evaluate().toBool(), false);
    QVERIFY2(!next.hasError(), qPrintable(next.error().toString()));

    // The spies are created after the English evaluations, so they count only the switches that
    // follow. The alias expression has no spy; only its value is checked.
    QSignalSpy nextChanged(&next, &QQmlExpression::valueChanged);
    QSignalSpy breachesChanged(&breaches, &QQmlExpression::valueChanged);
    QSignalSpy rtlChanged(&rtl, &QQmlExpression::valueChanged);
    scope.setLanguageCode("de");
    // A single switch from English to German must give exactly one notification per dependent
    // expression.
    QCOMPARE(nextChanged.count(), 1);
    QCOMPARE(breachesChanged.count(), 1);
    QCOMPARE(next.evaluate().toString(), "Weiter");
    QCOMPARE(breaches.evaluate().toString(), "3 Datenlecks");
    QCOMPARE(alias.evaluate().toString(), "Abbrechen");

    scope.setLanguageCode("ar");
    // The count is two because the switch to German notified this expression too, although its
    // value stayed false; the notification follows the language switch, not a change of value.
    QCOMPARE(rtlChanged.count(), 2);
    // Arabic results are compared with what the scope's own texts return, not with literal
    // strings.
    QCOMPARE(next.evaluate().toString(), scope.texts()->commonNext());
    QCOMPARE(breaches.evaluate().toString(), scope.texts()->sarvBreachesCount(3));
    QCOMPARE(rtl.evaluate().toBool(), true);
  }
};

KESTRIX_CORE_TEST(LocalizationScopeTest)

}  // namespace tst_localization_scope

#include "tst_localization_scope.moc"
