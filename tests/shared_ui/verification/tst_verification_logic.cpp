/*
 * Tests the e-mail verification controllers without QML views. It covers EnterEmailController's
 * button state and submission, VerifyCodeController's code states, VerifyEmailPageController's
 * minimum verification time and what happens when the page or model goes away, and
 * ResendController's countdown. Test helpers surround the code under test: ScriptedVerifier
 * answers at once, GatedCallback holds the e-mail callback until released, and
 * FakeVerifyEmailModel holds requests until its release signal. init installs a recording
 * analytics service and a detached-failure handler that fills failures_. VerifyPageScene ties a
 * page to a FakeClock through a QQmlEngine, so its minimum wait moves only on clock.advance.
 */
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "platform/async/completion_signal.h"
#include <memory>

#include <qcoro/qcorotask.h>

#include "fake_verify_email_model.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"
#include "shared_ui/fields/digit_system_rows.h"
#include "shared_ui/scaffolds/ui_clock.h"
#include "shared_ui/verification/code_verifier.h"
#include "shared_ui/verification/enter_email_controller.h"
#include "shared_ui/verification/resend_controller.h"
#include "shared_ui/verification/verify_code_controller.h"
#include "shared_ui/verification/verify_email_page_controller.h"

namespace tst_verification_logic {

using namespace kestrix::shared_ui;
using kestrix::platform::FakeClock;
using kestrix::platform::RecordingAnalyticsService;

namespace {

// A code verifier whose answer the test chooses: true, false or a failure, given at once.
class ScriptedVerifier : public QObject, public CodeVerifier {
 public:
  // Records every code, then throws or answers without ever suspending.
  QCoro::Task<bool> verifyCode(QString code) override {
    codes.append(code);
    if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
    co_return accept;
  }
  bool accept = true;
  QString failure;
  QStringList codes;
};

// Holds the e-mail callback until released; fails it when asked to.
struct GatedCallback {
  kestrix::platform::CompletionSignal gate;
  QStringList emails;
  bool fail = false;

  EnterEmailController::EmailCallback callback() {
    // The lambda only forwards to a static coroutine that takes this as a parameter, so the
    // coroutine does not depend on the lambda object staying alive.
    return [this](QString email) -> QCoro::Task<> { return run(this, std::move(email)); };
  }
  static QCoro::Task<> run(GatedCallback* self, QString email) {
    self->emails.append(email);
    // Suspends until release() completes the gate.
    co_await qCoro(&self->gate, &kestrix::platform::CompletionSignal::completed);
    // fail is read only after the release, so a test may set it at any point before releasing.
    if (self->fail) throw std::runtime_error("address rejected");
  }
  void release() { gate.complete(); }
};

// A custom validator: any text starting with "taken" gets an error message, and nullopt accepts
// the text.
std::optional<QString> rejectTaken(const QString& text) {
  if (text.startsWith(QLatin1String("taken"))) return QStringLiteral("Already monitored");
  return std::nullopt;
}

// A verification page on a FakeClock over a fake model; `order` records "verified" and
// "refresh" as they happen.
struct VerifyPageScene {
  QQmlEngine engine;
  FakeClock clock;
  std::unique_ptr<FakeVerifyEmailModel> model = std::make_unique<FakeVerifyEmailModel>();
  std::unique_ptr<VerifyEmailPageController> page = std::make_unique<VerifyEmailPageController>();
  QStringList order;

  struct Outcome {
    std::optional<bool> result;
    QString error;
  };

  VerifyPageScene() {
    setUiClock(engine, &clock);
    // The page gets the engine's root context, so it can reach the engine that the fake clock is
    // set on.
    QQmlEngine::setContextForObject(page.get(), engine.rootContext());
    page->setModel(model.get());
    QObject::connect(page.get(), &VerifyEmailPageController::verified, [this] { order.append(QStringLiteral("verified")); });
    // The refresh callback writes to the same list as the verified signal, so the test can check
    // which came first.
    page->setRefreshAfterVerification([this]() -> QCoro::Task<> {
      order.append(QStringLiteral("refresh"));
      co_return;
    });
  }

  // Verifies "1234"; the answer or the failure's text lands in `outcome`.
  QCoro::Task<> verify(Outcome& outcome) {
    // Started before the try. A failure surfaces when the task is awaited, and its what() text is
    // stored in the outcome.
    QCoro::Task<bool> verification = page->verifyCode(QStringLiteral("1234"));
    try {
      outcome.result = co_await std::move(verification);
    } catch (const std::exception& failure) {
      outcome.error = QString::fromUtf8(failure.what());
    }
  }
};

}  // namespace

class TestVerificationLogic : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    kestrix::platform::installAnalyticsService(analytics_);
    failures_.clear();
    // Each detached failure is stored as "context: description" for exact comparison.
    kestrix::setDetachedFailureHandler([this](std::exception_ptr error, const QString& what) {
      failures_.append(what + QStringLiteral(": ") + kestrix::describeException(error));
    });
  }
  void cleanup() {
    kestrix::setDetachedFailureHandler({});
    kestrix::platform::installAnalyticsService(nullptr);
  }

  // Empty and malformed text disable the button. With a custom validator, even a well-formed
  // address is disabled when the validator rejects it.
  void emailButtonFollowsTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<ButtonState>("state");
    QTest::newRow("empty") << "" << false << ButtonState::disabled;
    QTest::newRow("valid") << "user@example.com" << false << ButtonState::enabled;
    QTest::newRow("invalid") << "user@" << false << ButtonState::disabled;
    QTest::newRow("custom rejects a valid address") << "taken@example.com" << true << ButtonState::disabled;
    QTest::newRow("custom accepts") << "fresh@example.com" << true << ButtonState::enabled;
  }
  void emailButtonFollowsTheText() {
    QFETCH(QString, text);
    QFETCH(bool, custom);
    QFETCH(ButtonState, state);
    EnterEmailController controller;
    if (custom) controller.setCustomValidator(rejectTaken);
    controller.setText(text);
    QCOMPARE(controller.buttonState(), state);
  }

  void submittingAnUnacceptableAddressTurnsValidationOn() {
    EnterEmailController controller;
    GatedCallback callback;
    controller.setEmailCallback(callback.callback());
    controller.setText(QStringLiteral("user@"));
    // The callback is never called for a rejected address, yet one ProcessEmail event is still
    // tracked, carrying the typed text.
    QCoro::waitFor(controller.processEmail());
    QVERIFY(callback.emails.isEmpty());
    QCOMPARE(controller.needValidating(), true);
    QCOMPARE(controller.buttonState(), ButtonState::disabled);
    QCOMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(analytics_->tracked()[0].name, QStringLiteral("ProcessEmail"));
    // The event's properties are compared as their JSON dump.
    QCOMPARE(analytics_->tracked()[0].properties.dump(), std::string(R"({"email":"user@"})"));

    // Typing recomputes the button and keeps the error on until a good submit.
    controller.setText(QStringLiteral("user@exa"));
    QCOMPARE(controller.buttonState(), ButtonState::disabled);
    QCOMPARE(controller.needValidating(), true);
  }

  void acceptedAddressShowsProgressUntilTheCallbackEnds() {
    EnterEmailController controller;
    GatedCallback callback;
    controller.setEmailCallback(callback.callback());
    controller.setText(QStringLiteral("user@"));
    // A rejected submit first turns validation on, so that the accepted submit that follows must
    // turn it off again.
    QCoro::waitFor(controller.processEmail());
    controller.setText(QStringLiteral("user@example.com"));

    controller.submit();
    // The button shows progress for as long as the callback is held.
    QCOMPARE(controller.buttonState(), ButtonState::progress);
    QCOMPARE(callback.emails, QStringList{QStringLiteral("user@example.com")});
    callback.release();
    // After the release the button returns to enabled and validation ends.
    QTRY_COMPARE(controller.buttonState(), ButtonState::enabled);
    QCOMPARE(controller.needValidating(), false);
    QVERIFY(failures_.isEmpty());
  }

  void aFailingCallbackEnablesTheButtonAndIsReported() {
    EnterEmailController controller;
    GatedCallback callback;
    callback.fail = true;
    controller.setEmailCallback(callback.callback());
    controller.setText(QStringLiteral("user@example.com"));
    controller.submit();
    callback.release();
    QTRY_COMPARE(controller.buttonState(), ButtonState::enabled);
    // The callback's exception does not leave the button stuck; it goes to the detached-failure
    // handler under the EnterEmailWidget prefix.
    QCOMPARE(failures_, QStringList{QStringLiteral("EnterEmailWidget: address rejected")});
  }

  void aClosedWidgetIsNotTouched() {
    auto controller = std::make_unique<EnterEmailController>();
    GatedCallback callback;
    controller->setEmailCallback(callback.callback());
    controller->setText(QStringLiteral("user@example.com"));
    controller->submit();
    // The controller is destroyed while the callback is still held. Releasing afterwards must not
    // touch it or report any failure.
    controller.reset();
    callback.release();
    QTest::qWait(1);
    QVERIFY(failures_.isEmpty());
  }

  void codeEntryStateMachine() {
    VerifyCodeController controller;
    ScriptedVerifier verifier;
    controller.setVerifier(&verifier);

    // Three characters trigger no check, and the state stays codeEditing.
    QCoro::waitFor(controller.handleCodeChange(QStringLiteral("1 2 3")));
    QCOMPARE(controller.codeState(), VerifyCodeState::codeEditing);
    QVERIFY(verifier.codes.isEmpty());

    verifier.accept = false;
    // Spaces are removed before the verifier is called: "1 2 3 4" reaches it as "1234".
    QCoro::waitFor(controller.handleCodeChange(QStringLiteral("1 2 3 4")));
    QCOMPARE(verifier.codes, QStringList{QStringLiteral("1234")});
    QCOMPARE(controller.codeState(), VerifyCodeState::codeNotValid);
    // verifyCodeStateName gives the state as an enum-qualified string.
    QCOMPARE(verifyCodeStateName(controller.codeState()), QStringLiteral("VerifyCodeState.codeNotValid"));

    // Editing keeps the wrong-code state; a fourth character checks again.
    QCoro::waitFor(controller.handleCodeChange(QStringLiteral("1 2 3")));
    QCOMPARE(controller.codeState(), VerifyCodeState::codeNotValid);
    verifier.failure = QStringLiteral("service down");
    QCoro::waitFor(controller.handleCodeChange(QStringLiteral("1 2 3 5")));
    // An exception from the verifier becomes codeValidationError, with the exception's text as the
    // error.
    QCOMPARE(controller.codeState(), VerifyCodeState::codeValidationError);
    QCOMPARE(controller.errorText(), QStringLiteral("service down"));

    verifier.failure.clear();
    verifier.accept = true;
    // Letters count as code characters too. An accepted code brings the state back to codeEditing.
    QCoro::waitFor(controller.handleCodeChange(QStringLiteral("A B C D")));
    QCOMPARE(controller.codeState(), VerifyCodeState::codeEditing);
    QCOMPARE(verifier.codes.last(), QStringLiteral("ABCD"));
  }

  // The verifier is handed the code in Western digits, whichever digits were typed.
  void codeEntryHandsOnWesternDigits_data() {
    // Adds one row per digit system, each with the code typed in that system, as the typed column
    // fetched below.
    addDigitSystemRows(QStringLiteral("2 7 6 1"));
  }
  void codeEntryHandsOnWesternDigits() {
    QFETCH(QString, typed);
    VerifyCodeController controller;
    ScriptedVerifier verifier;
    controller.setVerifier(&verifier);
    QCoro::waitFor(controller.handleCodeChange(typed));
    QCOMPARE(verifier.codes, QStringList{QStringLiteral("2761")});
  }

  void codeEntryShowsValidatingWhileTheVerifierRuns() {
    VerifyCodeController controller;
    FakeVerifyEmailModel model;
    model.held = true;
    VerifyEmailPageController page;
    page.setModel(&model);
    // The page serves as the verifier, so the check goes through the held model and the page's
    // minimum wait.
    controller.setVerifier(&page);
    QQmlEngine engine;
    FakeClock clock;
    setUiClock(engine, &clock);
    QQmlEngine::setContextForObject(&page, engine.rootContext());

    // codeChanged starts the check without it being awaited, so the state can be read while the
    // model is held.
    controller.codeChanged(QStringLiteral("1 2 3 4"));
    QCOMPARE(controller.codeState(), VerifyCodeState::codeValidating);
    emit model.release();
    // Both conditions are met here: the model has answered and 800 ms have passed on the fake
    // clock.
    clock.advance(std::chrono::milliseconds(800));
    QTRY_COMPARE(controller.codeState(), VerifyCodeState::codeEditing);
  }

  void verificationLastsAtLeast800ms_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("rejected") << false;
  }
  // The result comes only when the clock reaches 800 ms: 799 leaves it pending, and one more
  // millisecond completes it.
  void verificationLastsAtLeast800ms() {
    QFETCH(bool, accept);
    VerifyPageScene scene;
    scene.model->accept = accept;
    VerifyPageScene::Outcome outcome;
    QCoro::Task<> task = scene.verify(outcome);
    // The model is asked at once; the minimum wait runs alongside the request.
    QCOMPARE(scene.model->codes, QStringList{QStringLiteral("1234")});  // started at once
    scene.clock.advance(std::chrono::milliseconds(799));
    QVERIFY(!outcome.result);
    scene.clock.advance(std::chrono::milliseconds(1));
    QTRY_VERIFY(outcome.result.has_value());
    QCOMPARE(*outcome.result, accept);
    if (accept) {
      // An accepted code emits verified before running refresh, and tracks nothing. A wrong code
      // tracks one VerificationCodeWrong event and triggers neither.
      QCOMPARE(scene.order, QStringList({QStringLiteral("verified"), QStringLiteral("refresh")}));
      QVERIFY(analytics_->tracked().empty());
    } else {
      QVERIFY(scene.order.isEmpty());
      QCOMPARE(analytics_->tracked().size(), size_t(1));
      QCOMPARE(analytics_->tracked()[0].name, QStringLiteral("VerificationCodeWrong"));
    }
  }

  // The page or its model goes while the minimum wait runs; the model holds its answer.
  void pageOrModelGoneDuringTheWait_data() {
    QTest::addColumn<bool>("modelGoes");
    QTest::newRow("model gone") << true;
    QTest::newRow("page gone") << false;
  }
  void pageOrModelGoneDuringTheWait() {
    QFETCH(bool, modelGoes);
    VerifyPageScene scene;
    // A model that goes has answered already: a check held past its model's end would never
    // finish (nor free what it holds).
    scene.model->held = !modelGoes;
    VerifyPageScene::Outcome outcome;
    QCoro::Task<> task = scene.verify(outcome);
    scene.clock.advance(std::chrono::milliseconds(400));
    if (modelGoes) {
      // The model goes 400 ms in; the check then fails with this message instead of answering.
      scene.model.reset();
    } else {
      scene.page.reset();
    }
    scene.clock.advance(std::chrono::milliseconds(400));
    if (modelGoes) {
      QTRY_COMPARE(outcome.error, QStringLiteral("The address to verify is gone"));
    } else {
      // With the page gone, the released model's answer still reaches the awaiting task.
      emit scene.model->release();
      QTRY_VERIFY(outcome.result.has_value());
      QVERIFY(*outcome.result);
    }
    // In both cases neither verified nor refresh runs, and nothing is tracked.
    QVERIFY(scene.order.isEmpty());
    QVERIFY(analytics_->tracked().empty());
  }

  void resendButtonFollowsTheCountdown() {
    FakeVerifyEmailModel model;
    model.held = true;
    ResendController resend;
    resend.setModel(&model);
    QCOMPARE(resend.buttonState(), ButtonState::enabled);
    // No countdown value exists until the first press.
    QVERIFY(!resend.seconds().isValid());

    resend.press();
    // The model announces 60 as the request starts.
    QCOMPARE(resend.buttonState(), ButtonState::disabled);
    QCOMPARE(resend.seconds().toInt(), 60);
    emit model.release();
    // The event is tracked only after the held request completes.
    QTRY_COMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(analytics_->tracked()[0].name, QStringLiteral("VerifyCodeReSent"));
    // Finishing the request does not enable the button while the countdown is still running.
    QCOMPARE(resend.buttonState(), ButtonState::disabled);

    emit model.resendSecondsChanged(1);
    QCOMPARE(resend.buttonState(), ButtonState::disabled);
    model.canResend = true;
    // With the model allowing a resend and the countdown at 0, the button is enabled.
    emit model.resendSecondsChanged(0);
    QCOMPARE(resend.buttonState(), ButtonState::enabled);
    QCOMPARE(resend.canResend(), true);
  }

  // The countdown ends while the request is still held. Finishing the request afterwards must not
  // switch the button back to disabled.
  void aSlowResendRequestDoesNotLeaveTheButtonDisabled() {
    FakeVerifyEmailModel model;
    model.held = true;
    ResendController resend;
    resend.setModel(&model);
    resend.press();
    // The countdown ends while the request still runs.
    model.canResend = true;
    emit model.resendSecondsChanged(0);
    emit model.release();
    QTRY_COMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(resend.buttonState(), ButtonState::enabled);
  }

  void resendStartsFromTheModelsPermission() {
    FakeVerifyEmailModel model;
    model.canResend = false;
    ResendController resend;
    resend.setModel(&model);
    // The starting state follows canResendCode. A press on the disabled button sends nothing, so
    // sends stays 0.
    QCOMPARE(resend.buttonState(), ButtonState::disabled);
    resend.press();
    QCOMPARE(model.sends, 0);
  }

 private:
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  // Failures collected by the detached-failure handler; cleared in each init.
  QStringList failures_;
};

// Registered as a core test: these controllers run without any window.
KESTRIX_CORE_TEST(TestVerificationLogic)

}  // namespace tst_verification_logic

#include "tst_verification_logic.moc"
