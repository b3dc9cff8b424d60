/*
 * Drives the shared verification widgets through QML scenes and checks their text, button states,
 * analytics, timing and contrast. Each test loads inline QML into a fresh KitScene that init()
 * builds, with the fake clock, the localisation scope and the fake email model set on it. Tests
 * find items by objectName, press keys or click through the window, then read properties back. The
 * fake clock is the scene's UI clock, so timed steps such as code verification only move when a
 * test advances it. Members persist across test functions, so cleanup() resets what a test may
 * change.
 */
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "fake_verify_email_model.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"
#include "shared_ui/buttons/button_state.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/theme/contrast.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_verification_qml {

using namespace kestrix::shared_ui;
using kestrix::platform::FakeClock;
using kestrix::platform::RecordingAnalyticsService;

class TestVerificationQml : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A new recorder for each test keeps tracked() indexes starting at zero, which the analytics
    // checks rely on.
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    kestrix::platform::installAnalyticsService(analytics_);
    scene_ = std::make_unique<KitScene>();
    // The page's timers read this clock instead of real time, which is why the flow test advances
    // it by hand.
    setUiClock(scene_->engine(), &clock_);
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    scene_->setContextProperty(QStringLiteral("fakeModel"), &model_);
  }
  void cleanup() {
    // The scene goes first, while the analytics service, clock and model it points to still exist.
    scene_.reset();
    kestrix::platform::installAnalyticsService(nullptr);
    // One object serves every test function, and the countdown rows switch to other languages,
    // while the other tests compare English strings.
    localization_.setLanguageCode(QStringLiteral("en"));
  }

  void emailWidgetHandsTheAddressToAPromiseCallback() {
    QVERIFY2(scene_->create(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    property var resolveEmail: null
    property string received
    EnterEmailWidget {
        objectName: "entry"
        width: 344
        texts: l10n.texts
        buttonText: "Scan"
        analyticsName: "AddEmail"
        text: "user@example.com"
        emailCallback: function(email) {
            parent.received = email
            return new Promise(function(resolve) { parent.resolveEmail = resolve })
        }
    }
}
)"),
             qPrintable(scene_->errors()));
    scene_->window().show();
    QQuickItem* entry = scene_->find("entry");
    // The hint text comes from l10n.texts in English.
    QCOMPARE(scene_->find("fieldHint")->property("text").toString(), QStringLiteral("Enter your email"));
    QObject* controller = entry->property("controller").value<QObject*>();
    QCOMPARE(controller->property("buttonState").toInt(), int(ButtonState::enabled));

    // The callback stores the address and a promise that stays pending, so the button stays in
    // progress until the test resolves it.
    click(scene_->find("emailButton"));
    QCOMPARE(scene_->root()->property("received").toString(), QStringLiteral("user@example.com"));
    QCOMPARE(controller->property("buttonState").toInt(), int(ButtonState::progress));
    // Analytics must be in this order: first the button press, named after analyticsName, then the
    // email processing.
    QCOMPARE(analytics_->tracked()[0].name, QStringLiteral("ButtonAddEmailPressed"));
    QCOMPARE(analytics_->tracked()[1].name, QStringLiteral("ProcessEmail"));

    QJSValue resolve = scene_->root()->property("resolveEmail").value<QJSValue>();
    QVERIFY(resolve.isCallable());
    // Calling the stored resolver settles the promise. The state returns to enabled only after the
    // promise's continuation runs, hence QTRY.
    resolve.call();
    QTRY_COMPARE(controller->property("buttonState").toInt(), int(ButtonState::enabled));
  }

  void verificationPageFlow() {
    QVERIFY2(scene_->create(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 390; height: 844
    property int verifiedCount: 0
    VerifySarvEmailPage {
        objectName: "page"
        anchors.fill: parent
        title: "Verify your email"
        texts: l10n.texts
        model: fakeModel
        onVerified: parent.verifiedCount += 1
    }
}
)"),
             qPrintable(scene_->errors()));
    scene_->window().show();
    QCOMPARE(scene_->find("verifyEmail")->property("text").toString(), QStringLiteral("user@example.com"));
    QCOMPARE(scene_->find("resendLabel")->property("text").toString(), QStringLiteral("No code?"));

    QQuickItem* codeField = scene_->find("codeField");
    scene_->window().requestActivate();
    // Key clicks go to the window's focused item, so the window must be active before typing.
    QVERIFY(QTest::qWaitForWindowActive(&scene_->window()));
    QQuickItem* input = codeField->findChild<QQuickItem*>(QStringLiteral("fieldInput"));
    input->forceActiveFocus();
    for (char key : {'1', '2', '3'}) QTest::keyClick(&scene_->window(), key);
    // Three digits are not a full code, so nothing has reached the model yet.
    QVERIFY(model_.codes.isEmpty());
    QTest::keyClick(&scene_->window(), '4');
    // The fourth digit starts verification, which shows the spinner and locks the field.
    QTRY_VERIFY(scene_->find("codeSpinner")->isVisible());
    QCOMPARE(codeField->isEnabled(), false);
    // Only after the fake clock moves 800 ms does the page report verified and unlock the field
    // with "1234" recorded.
    clock_.advance(std::chrono::milliseconds(800));
    QTRY_COMPARE(scene_->root()->property("verifiedCount").toInt(), 1);
    QCOMPARE(codeField->isEnabled(), true);
    QCOMPARE(model_.codes, QStringList{QStringLiteral("1234")});

    // A wrong code shows the message and the amber outline.
    model_.accept = false;
    input->forceActiveFocus();
    // Backspace drops the '4', and '5' completes the code again as "1235", which the model now
    // rejects.
    QTest::keyClick(&scene_->window(), Qt::Key_Backspace);
    QTest::keyClick(&scene_->window(), '5');
    clock_.advance(std::chrono::milliseconds(800));
    QTRY_COMPARE(scene_->find("codeMessage")->property("text").toString(),
                 QStringLiteral("This code isn’t correct, please retry."));
    QCOMPARE(codeField->property("borderWidth").toDouble(), 1.0);
    // Every text the page writes on the purple gradient, the message too, reads on both of
    // its ends (the code field and the button draw their own faces).
    const QList<QQuickItem*> texts = textsOnThePage(scene_->find("page"));
    // A lower bound keeps the contrast loop from passing on an empty list.
    QVERIFY(texts.size() >= 6);
    for (QQuickItem* text : texts) {
      for (const QColor purple : {QColor(0x48, 0x44, 0xD4), QColor(0x72, 0x49, 0xCE)})
        QVERIFY2(kestrix::shared_ui::contrast::contrastRatio(text->property("color").value<QColor>(), purple) >= 4.5,
                 qPrintable(text->property("text").toString()));
    }

    click(scene_->find("resendButton"));
    QTRY_COMPARE(model_.sends, 1);
    // The countdown text is polled because the resend goes through the model before the label
    // changes.
    QTRY_COMPARE(scene_->find("resendLabel")->property("text").toString(),
                 QStringLiteral("No code? Resend it in 60 sec"));
  }

  // The countdown label takes the form of its count in the page's language, in its digits;
  // before the first value and once the countdown is over (a code can be asked for again)
  // it says "No code?".
  void theResendLabelFollowsTheCountdown_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("seconds");  // -1: no value yet
    QTest::addColumn<QString>("label");
    QTest::newRow("en, no value yet") << "en" << -1 << "No code?";
    QTest::newRow("en 60") << "en" << 60 << "No code? Resend it in 60 sec";
    QTest::newRow("en 0") << "en" << 0 << "No code?";
    QTest::newRow("ar 6") << "ar" << 6 << QString::fromUtf8("لم يصلك رمز؟ أعد الإرسال بعد ٦ ثوانٍ");
    QTest::newRow("ar 2") << "ar" << 2 << QString::fromUtf8("لم يصلك رمز؟ أعد الإرسال بعد ثانيتين");
    QTest::newRow("ar 0") << "ar" << 0 << QString::fromUtf8("لم يصلك رمز؟");
    QTest::newRow("pl 5") << "pl" << 5 << "Brak kodu? Wyślij ponownie za 5 s";
  }
  void theResendLabelFollowsTheCountdown() {
    QFETCH(QString, language);
    QFETCH(int, seconds);
    QFETCH(QString, label);
    localization_.setLanguageCode(language);
    // Resending is blocked before the scene loads, so the "no value yet" row shows the label
    // before any countdown value arrives.
    model_.canResend = false;
    QVERIFY2(scene_->create("import QtQuick\nimport Kestrix.SharedUi\n"
                            "ResendSection { width: 390; model: fakeModel; texts: l10n.texts }"),
             qPrintable(scene_->errors()));
    if (seconds >= 0) {
      // Zero seconds is the end of the countdown, when a code can be asked for again, so canResend
      // is true only then.
      model_.canResend = seconds == 0;
      emit model_.resendSecondsChanged(seconds);
    }
    QCOMPARE(scene_->find("resendLabel")->property("text").toString(), label);
  }

 private:
  // The visible texts inside `item`, leaving out the code field and the resend button.
  static QList<QQuickItem*> textsOnThePage(QQuickItem* item) {
    // Depth first: an invisible item or the code field or resend button is skipped with its whole
    // subtree. Every other item is searched even when it is itself a Text.
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
      if (!child->isVisible() || child->objectName() == QLatin1String("codeField") ||
          child->objectName() == QLatin1String("resendButton"))
        continue;
      // Only Text items with non-empty text count, so empty placeholders are not checked for
      // contrast.
      if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty()) found << child;
      found << textsOnThePage(child);
    }
    return found;
  }

  void click(QQuickItem* item) {
    QVERIFY(item);
    // The click goes to the item's centre, mapped into scene coordinates, because QTest clicks
    // address the window and not the item.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  std::shared_ptr<RecordingAnalyticsService> analytics_;
  kestrix::l10n::LocalizationScope localization_;
  FakeVerifyEmailModel model_;
  FakeClock clock_;
  // Declared last so it is destroyed first, before the localisation, model and clock it holds as
  // context properties and UI clock.
  std::unique_ptr<KitScene> scene_;
};

KESTRIX_GUI_TEST(TestVerificationQml)

}  // namespace tst_verification_qml

#include "tst_verification_qml.moc"
