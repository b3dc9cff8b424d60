#include <QColor>
#include <QFont>
#include <QTest>

#include "kestrix_mobile/login_flow/bloc/login_bloc.h"
#include "kestrix_mobile/login_flow/scripted_account_use_case.h"
#include "kestrix_mobile/login_flow/views/login_flow_rules.h"
#include "kestrix_mobile/login_flow/views/register_login_flow_types.h"
#include "kestrix_mobile/login_flow/widgets/code_form_model.h"
#include "kestrix_mobile/login_flow/widgets/email_form_model.h"
#include "kestrix_mobile/login_flow/widgets/password_form_model.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "runner/test_registry.h"
#include "shared_ui/fields/digit_system_rows.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/outside_text.h"
#include "shared_ui/theme/contrast.h"

namespace tst_login_forms {

using namespace kestrix;
using namespace kestrix::mobile;

namespace {

// "rule:state" for each hint the password field shows.
QStringList hints(const PasswordFormModel& model) {
  QStringList shown;
  for (const QVariant& hint : model.hints()) {
    const QVariantMap map = hint.toMap();
    shown << map.value("rule").toString() + ":" + map.value("state").toString();
  }
  return shown;
}

// Whether the named text, as drawn, meets WCAG AA on the sign-in pages' white.
bool readableOnWhite(const KitScene& scene, const char* objectName) {
  const QQuickItem* text = scene.find(QString::fromLatin1(objectName));
  const QFont font = text->property("font").value<QFont>();
  return shared_ui::contrast::isReadable(text->property("color").value<QColor>(), {QColor(Qt::white)},
                                         font.pixelSize(), font.weight());
}

constexpr char kFlowScene[] = R"(
import QtQuick
import Kestrix.LoginFlow
LoginRootView {
    width: 400; height: 800
    bloc: testBloc
    texts: l10n.texts
    // As in the App: the "Sign up" link turns the flow to sign-up.
    signUpOpener: function(item) { testBloc.toggleLoginSignUp() }
}
)";

// The sign-in flow over a scripted account service, in the scene of kFlowScene once created.
struct FlowScene {
  explicit FlowScene(bool signUp) : bloc(useCase, signUp, &store) {
    scene.setContextProperty("testBloc", &bloc);
    scene.setContextProperty("l10n", &l10n);
  }

  // Creates the flow's page and shows it; the scene's errors when it could not.
  QString create() {
    if (!scene.create(kFlowScene)) return scene.errors();
    scene.window().show();
    return {};
  }

  platform::InMemorySnapshotStore store;
  ScriptedAccountUseCase useCase;
  l10n::LocalizationScope l10n;
  LoginBloc bloc;
  KitScene scene;
};

}  // namespace

// The rules of the sign-in form widgets, and the initial page as a user meets it.
class TestLoginForms : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { registerLoginFlowTypes(); }

  // Sign-up rules: neutral until validated, then red or green; an empty password shows only
  // "Enter your password" in red; a blank breaks the length rule.
  void passwordRules_data() {
    QTest::addColumn<bool>("showRules");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("valid");
    const QStringList neutral{"length:black", "upperCase:black", "number:black"};
    QTest::newRow("typing eight lower-case letters") << true << "abcdefgh" << false
                                                     << QStringList{"length:green", "upperCase:black", "number:black"}
                                                     << true;
    QTest::newRow("eight lower-case letters validated") << true << "abcdefgh" << true
                                                        << QStringList{"length:green", "upperCase:red", "number:red"}
                                                        << false;
    QTest::newRow("all rules met") << true << "Abcdefg1" << true
                                   << QStringList{"length:green", "upperCase:green", "number:green"} << true;
    QTest::newRow("a blank inside") << true << "Abc defg1" << true
                                    << QStringList{"length:red", "upperCase:green", "number:green"} << false;
    QTest::newRow("empty sign-up password validated") << true << "" << true
                                                      << QStringList{"emptyPassword:red"} + neutral << false;
    QTest::newRow("sign-in with a rule-breaking password") << false << "abcde" << true
                                                           << QStringList{"incorrectPassword:red"} << false;
    QTest::newRow("sign-in with a good password") << false << "Abcdefg1" << true << QStringList{} << true;
  }
  void passwordRules() {
    QFETCH(bool, showRules);
    QFETCH(QString, password);
    QFETCH(bool, validated);
    QFETCH(QStringList, shown);
    QFETCH(bool, valid);
    PasswordFormModel model;
    model.setShowRules(showRules);
    for (int i = 1; i <= password.size(); ++i) model.textChanged(password.left(i));
    const bool accepted = validated ? model.validate(password) : !model.hasErrors();
    QCOMPARE(hints(model), shown);
    QCOMPARE(accepted, valid);
  }

  // The field's own check comes before the flow's error; the flow's errors show whole with
  // the right tappable part, and noInternet not at all (the bar shows it).
  void emailErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("primaryError");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << "" << "" << "text" << "loginEmailEmptyError";
    QTest::newRow("not an address") << "not-an-email" << "emailNotFound" << "text" << "loginEmailInvalidError";
    QTest::newRow("no domain") << "someone@" << "" << "text" << "loginEmailInvalidError";
    QTest::newRow("not found") << "a@example.com" << "emailNotFound" << "chat" << "loginEmailNotFoundError";
    QTest::newRow("taken") << "a@example.com" << "emailAlreadyInUse" << "login" << "loginHasAccountError";
    QTest::newRow("use another") << "a@example.com" << "useAnotherEmail" << "text" << "loginEmailTakenError";
    QTest::newRow("too many attempts") << "a@example.com" << "toManyAttempts" << "chat"
                                       << "loginSomethingWentWrongError";
    QTest::newRow("no internet") << "a@example.com" << "noInternet" << "" << "";
  }
  void emailErrors() {
    QFETCH(QString, text);
    QFETCH(QString, primaryError);
    QFETCH(QString, kind);
    QFETCH(QString, key);
    EmailFormModel model;
    model.setPrimaryError(primaryError);
    const bool syntaxError = key == "loginEmailEmptyError" || key == "loginEmailInvalidError";
    QCOMPARE(model.validate(text), !syntaxError);
    QCOMPARE(model.errorKind(), kind);
    QCOMPARE(model.errorKey(), key);
  }

  // Pastes spread over the boxes from where they went in, drop other characters and
  // digits past the last box, and submit once; typing moves on, backspace goes back.
  void codeBoxes() {
    CodeFormModel model;
    QStringList entered;
    QList<int> focus;
    connect(&model, &CodeFormModel::codeEntered, this, [&](const QString& code) { entered << code; });
    connect(&model, &CodeFormModel::focusRequested, this, [&](int index) { focus << index; });

    model.edited(0, QStringLiteral("12-34"));
    QVERIFY(entered.isEmpty());  // on the next turn of the event loop
    QTRY_COMPARE(entered, QStringList{"1234"});
    QCOMPARE(focus, QList<int>{-1});

    CodeFormModel third;
    connect(&third, &CodeFormModel::codeEntered, this, [&](const QString& code) { entered << code; });
    third.edited(0, QStringLiteral("9"));
    third.edited(1, QStringLiteral("8"));
    third.edited(2, QStringLiteral("765432"));
    QTRY_COMPARE(entered.size(), 2);
    QCOMPARE(entered.last(), QStringLiteral("9876"));

    focus.clear();
    model.backspace(1);
    QCOMPARE(focus, QList<int>{});  // box 2 still holds a digit
    model.edited(1, QString());
    model.backspace(1);
    QCOMPARE(focus, (QList<int>{0, 0}));

    // After a wrong code the boxes are red until a digit goes.
    model.edited(1, QStringLiteral("5"));
    model.setCodeValid(false);
    QVERIFY(model.showsError());
    model.edited(3, QString());
    QVERIFY(!model.showsError());
  }

  // Digits of every system the App reads fill the boxes as Western digits do: one a box,
  // or a whole text typed into the first box spreading over the four; the code is Western.
  void codeBoxesReadEveryDigitSystem_data() {
    addDigitSystemRows(QStringLiteral("2761"));
  }
  void codeBoxesReadEveryDigitSystem() {
    QFETCH(QString, typed);
    const QStringList western{"2", "7", "6", "1"};
    CodeFormModel boxes;
    QStringList entered;
    QList<int> focus;
    connect(&boxes, &CodeFormModel::codeEntered, this, [&](const QString& code) { entered << code; });
    connect(&boxes, &CodeFormModel::focusRequested, this, [&](int index) { focus << index; });
    for (int box = 0; box < CodeFormModel::kBoxes; ++box) boxes.edited(box, typed.mid(box, 1));
    QCOMPARE(boxes.digits(), western);
    QCOMPARE(focus, (QList<int>{1, 2, 3}));
    QCOMPARE(entered, QStringList{"2761"});

    CodeFormModel whole;
    connect(&whole, &CodeFormModel::codeEntered, this, [&](const QString& code) { entered << code; });
    whole.edited(0, typed);
    QTRY_COMPARE(entered.size(), 2);
    QCOMPARE(entered.last(), QStringLiteral("2761"));
    QCOMPARE(whole.digits(), western);
  }

  void resendClock_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<QStringList>("clock");
    QTest::newRow("first") << 300 << QStringList{"04", "59"};
    QTest::newRow("a minute in") << 240 << QStringList{"03", "59"};
    QTest::newRow("last") << 1 << QStringList{"00", "00"};
  }
  void resendClock() {
    QFETCH(int, left);
    QFETCH(QStringList, clock);
    QCOMPARE(LoginFlowRules::resendClock(left), clock);
  }

  // On the initial page an address that fails the check sends nothing and says why, one of
  // 255 characters too: it stays as typed, never cut into the valid address of its first 254
  // (which has an account here); the review address, typed exactly, takes the password road,
  // any other the code road.
  void theInitialPageChecksBeforeSending() {
    auto analytics = std::make_shared<platform::RecordingAnalyticsService>();
    platform::installAnalyticsService(analytics);
    platform::InMemorySnapshotStore store;
    ScriptedAccountUseCase useCase;
    useCase.accounts.insert(QStringLiteral("review@kestrix.app"));
    useCase.accounts.insert(QStringLiteral("Review@kestrix.app"));
    useCase.withPassword.insert(QStringLiteral("review@kestrix.app"));
    const QString longest = QString(64, u'a') + "@" + QString(60, u'b') + "." + QString(60, u'c') + "." + QString(63, u'd') + ".com";
    QCOMPARE(longest.size(), 254);
    useCase.accounts.insert(longest);
    l10n::LocalizationScope l10n;
    for (const auto& [typed, step] : {std::pair{QStringLiteral("not-an-email"), "initial"},
                                      std::pair{longest + "m", "initial"},
                                      std::pair{QStringLiteral("review@kestrix.app"), "loginWithPassword"},
                                      std::pair{QStringLiteral("Review@kestrix.app"), "enterLoginCode"}}) {
      LoginBloc bloc(useCase, false, &store);
      bloc.navigateToInitial(QString());
      KitScene scene;
      scene.setContextProperty("testBloc", &bloc);
      scene.setContextProperty("l10n", &l10n);
      QVERIFY2(scene.create(kFlowScene), qPrintable(scene.errors()));
      scene.window().show();
      QTRY_VERIFY(scene.find("loginEmailField"));
      auto* field = scene.find("loginEmailField");
      QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, typed));
      QCOMPARE(field->property("text").toString(), typed);
      const qsizetype callsBefore = useCase.calls.size();
      QMetaObject::invokeMethod(scene.find("loginSubmitButton"), "clicked");
      QTRY_COMPARE(bloc.stepName(), QString::fromLatin1(step));
      if (bloc.stepName() == "initial") {
        QVERIFY(scene.find("loginEmailError")->isVisible());
        QCOMPARE(scene.find("loginEmailError")->property("text").toString(),
                 QStringLiteral("Uh-oh, this email is incorrect. Please enter the right one. "));
        QCOMPARE(useCase.calls.size(), callsBefore);
      }
    }
    QCOMPARE(analytics->tracked().front().name, QStringLiteral("LogInInitialPageShown"));
    platform::installAnalyticsService(nullptr);
  }

  // The code page's ready questions are shown whole in every language.
  void supportQuestionsAreShownWhole_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "ar", "de", "es", "fr", "it", "pl", "pt"}) {
      QTest::newRow(language) << QString::fromLatin1(language);
    }
  }
  void supportQuestionsAreShownWhole() {
    QFETCH(QString, language);
    l10n::LocalizationScope l10n(language);
    KitScene scene;
    scene.setContextProperty("l10n", &l10n);
    QVERIFY2(scene.create(R"(
import QtQuick
import Kestrix.LoginFlow
Item { width: 390; height: 400; ContactSupportWidget { width: 326; texts: l10n.texts } }
)"),
             qPrintable(scene.errors()));
    scene.window().show();
    for (const char* button : {"loginWrongCode", "loginCantGetCode"}) {
      const QList<QQuickItem*> labels = scene.find(QString::fromLatin1(button))->findChildren<QQuickItem*>();
      int shown = 0;
      for (const QQuickItem* label : labels) {
        if (!label->inherits("QQuickText") || !label->isVisible()) continue;
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(label->property("text").toString()));
        ++shown;
      }
      QCOMPARE(shown, 1);
    }
  }

  // The code page shows the address the code went to as it is, whatever markup it looks
  // like, and loads nothing for it.
  void theCodePageShowsTheAddressAsItIs_data() {
    QTest::addColumn<QString>("email");
    for (const auto& [name, text] : outside_text::hostileTexts()) QTest::newRow(name) << text;
  }
  void theCodePageShowsTheAddressAsItIs() {
    QFETCH(QString, email);
    FlowScene flow(true);
    const auto& probe = outside_text::ImageRequestProbe::installIn(flow.scene.engine());
    const QString errors = flow.create();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    flow.bloc.navigateToEnterCode(email);
    QTRY_VERIFY(flow.scene.shows("loginCodeSentTo"));
    outside_text::verifyShownAsItIs(flow.scene.find("loginCodeSentTo"), probe, email);
  }

  // The password field holds its text to its 128 characters in whole characters: two emoji
  // typed one short of the limit keep the first whole and drop the second, never half of it.
  // The e-mail field cuts nothing: both emoji typed after 253 characters stay.
  void fieldsCutTypedTextByWholeCharacters_data() {
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("emojiKept");
    QTest::newRow("password") << "PasswordFormWidget { texts: l10n.texts }" << "loginPasswordField" << 128 << 1;
    QTest::newRow("e-mail, no limit") << "EmailFormWidget { texts: l10n.texts }" << "loginEmailField" << 254 << 2;
  }
  void fieldsCutTypedTextByWholeCharacters() {
    QFETCH(QString, qml);
    QFETCH(QString, field);
    QFETCH(int, limit);
    QFETCH(int, emojiKept);
    l10n::LocalizationScope l10n;
    KitScene scene;
    scene.setContextProperty("l10n", &l10n);
    QVERIFY2(scene.create(("import QtQuick\nimport Kestrix.LoginFlow\nItem { width: 400; height: 400; " + qml + " }").toUtf8()),
             qPrintable(scene.errors()));
    QQuickItem* input = scene.find(field);
    QVERIFY(input);
    const QString start(limit - 1, u'a');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QMetaObject::invokeMethod(input, "insert", Q_ARG(int, 0), Q_ARG(QString, start));
    QMetaObject::invokeMethod(input, "insert", Q_ARG(int, start.size()), Q_ARG(QString, emoji + emoji));
    QCOMPARE(input->property("text").toString(), start + emoji.repeated(emojiKept));
  }

  // The footer's links switch between log-in and sign-up. The other mode's page starts
  // clean: the typed address stays, neither the field's verdict nor the flow's error comes
  // along, and the page counts as shown.
  void theModeLinksStartTheOtherPageClean_data() {
    QTest::addColumn<bool>("signUp");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("sign-up link after a refused address")
        << false << "not-an-email" << "loginSignUpLink" << "Sign up" << "SignUpInitialPageShown";
    QTest::newRow("sign-up link after an address without account")
        << false << "nobody@example.com" << "loginSignUpLink" << "Sign up" << "SignUpInitialPageShown";
    QTest::newRow("log-in link after a refused address")
        << true << "not-an-email" << "loginLogInLink" << "Log in" << "LogInInitialPageShown";
  }
  void theModeLinksStartTheOtherPageClean() {
    QFETCH(bool, signUp);
    QFETCH(QString, typed);
    QFETCH(QString, link);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    auto analytics = std::make_shared<platform::RecordingAnalyticsService>();
    platform::installAnalyticsService(analytics);
    FlowScene flow(signUp);
    const QString errors = flow.create();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    KitScene& scene = flow.scene;
    QTRY_VERIFY(scene.find("loginEmailField"));
    scene.find("loginEmailField")->setProperty("text", typed);
    QMetaObject::invokeMethod(scene.find("loginSubmitButton"), "clicked");
    QTRY_VERIFY(scene.shows("loginEmailError"));
    QVERIFY(readableOnWhite(scene, "loginEmailError"));
    QVERIFY(readableOnWhite(scene, qPrintable(link)));

    QVERIFY(scene.tap(link));
    QTRY_COMPARE(scene.find("loginTitle")->property("text").toString(), title);
    QVERIFY(!scene.shows("loginEmailError"));
    QCOMPARE(scene.find("loginEmailField")->property("text").toString(), typed);
    QCOMPARE(analytics->tracked().back().name, shown);
    platform::installAnalyticsService(nullptr);
  }
};

KESTRIX_GUI_TEST(TestLoginForms)

}  // namespace tst_login_forms

#include "tst_login_forms.moc"
