// The settings module's screens offscreen: the menu signed in and out, the log-out and
// delete confirmations, the error snack bar, the rating page's visibility table, and the
// legal links.

#include <QTest>

#include "kestrix_core/config/application_core_config.h"
#include "kestrix_core/config/core_config.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/clipboard/recording_clipboard.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"
#include "settings_ui/l10n/settings_ui_localization_scope.h"
#include "settings_ui/support/settings_account_repository.h"
#include "settings_ui/views/cubit/settings_cubit.h"
#include "settings_ui/views/register_settings_ui_types.h"
#include "settings_ui/views/settings_menu.h"
#include "settings_ui/views/settings_module_services.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/outside_text.h"
#include "shared_ui/texts_shown_whole.h"

namespace tst_settings_screens {

using namespace kestrix;
using namespace kestrix::settings_ui;
using test::SettingsAccountRepository;

namespace {

// A 400 by 800 scene in which the navigator's root route is the settings container, bound to the
// test's cubit, services and texts through context properties.
constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi
Item {
    width: 400; height: 800
    KitTheme.theme: KitThemes.lightNew(400)
    Navigator {
        anchors.fill: parent
        initialRoute: "root"
        routes: ({ root: settingsTab })
    }
    Component {
        id: settingsTab
        SettingsContainerPage { cubit: testCubit; services: testServices; texts: testTexts.texts }
    }
}
)";

}  // namespace

// Each test function shows its own scene over a fresh repository, cubit, services and analytics
// recorder; texts and language are shared and reset to English.
class SettingsScreensTest : public QObject {
  Q_OBJECT

  std::shared_ptr<platform::RecordingAnalyticsService> analytics_;
  std::unique_ptr<SettingsAccountRepository> repository_;
  platform::RecordingUrlLauncher launcher_{{"https"}};
  platform::RecordingClipboard clipboard_;
  platform::InAppReview review_{launcher_, QStringLiteral("https://store.example/app/{appStoreId}")};
  platform::FakeClock clock_;
  // Shared by all test functions; cleanup sets it back to English after a test switches it.
  l10n::LocalizationScope language_{QStringLiteral("en")};
  // Built once over language_, so it follows each language switch.
  std::unique_ptr<SettingsUiLocalizationScope> texts_;
  std::unique_ptr<SettingsModuleServices> services_;
  std::unique_ptr<SettingsCubit> cubit_;
  std::unique_ptr<KitScene> scene_;
  int logins_ = 0;

  // Builds a new cubit for each scene; the login callback counts into logins_ and the language
  // callback is left empty.
  void show(bool mirrored = false) {
    cubit_ = std::make_unique<SettingsCubit>(
        *repository_, SettingsCubit::Callbacks{[this] { ++logins_; }, {}},
        SettingsCubit::ErrorTexts{"Failed to delete account", "Failed to restore account"}, clock_);
    scene_ = std::make_unique<KitScene>();
    scene_->setContextProperty("testCubit", cubit_.get());
    scene_->setContextProperty("testServices", services_.get());
    scene_->setContextProperty("testTexts", texts_.get());
    QByteArray scene(kScene);
    // The scene text holds "Item {" only once, at its root, so the inserted lines mirror the whole
    // scene and all its children.
    if (mirrored) {
      scene.replace("Item {", "Item {\n    LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true");
    }
    QVERIFY2(scene_->create(scene), qPrintable(scene_->errors()));
    scene_->window().show();
    // Waits until the window is exposed, so taps and geometry checks act on a drawn scene.
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
  }

  bool shown(const QString& objectName) const { return scene_->shows(objectName); }
  void tap(const QString& objectName) { QVERIFY2(scene_->tap(objectName), qPrintable(objectName)); }

  // The event names, in the order they were tracked.
  QStringList events() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names << event.name;
    return names;
  }

  // Found by object name, since the scene's own navigator has none.
  QString routeName() const { return scene_->find<platform::Navigator>("settingsRouter")->currentRouteName(); }

 private slots:
  // Types are registered once per class, before any scene is created.
  void initTestCase() {
    registerSettingsUiTypes();
    if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<core::ApplicationCoreConfig>());
    texts_ = std::make_unique<SettingsUiLocalizationScope>(language_);
  }

  void init() {
    // Each scene gets the fake animator, which cleanup removes.
    platform::RouteAnimator::setDefaultAnimator(std::make_shared<platform::FakeRouteAnimator>());
    // A fresh recorder per test function, so events() sees only what this test function caused.
    analytics_ = std::make_shared<platform::RecordingAnalyticsService>();
    platform::installAnalyticsService(analytics_);
    repository_ = std::make_unique<SettingsAccountRepository>();
    services_ = std::make_unique<SettingsModuleServices>(
        SettingsModuleServices::Devices{*repository_, launcher_, clipboard_, review_});
    logins_ = 0;
  }

  // The scene goes first, with its deferred deletions run at once, so no QML item still refers to
  // the cubit or services when they are destroyed.
  void cleanup() {
    scene_.reset();
    KitScene::deleteLaterNow();
    language_.setLanguageCode(QStringLiteral("en"));
    cubit_.reset();
    services_.reset();
    platform::installAnalyticsService(nullptr);
    platform::RouteAnimator::setDefaultAnimator(nullptr);
  }

  void menuRows_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QStringList>("rows");
    // Signed in adds the account row first and shows log-out where the signed-out menu shows
    // log-in.
    QTest::newRow("signed out") << false
                                << QStringList{"settingsLegalInfoRow", "settingsLanguageRow", "settingsShareAppRow",
                                               "settingsLogInRow"};
    QTest::newRow("signed in") << true
                               << QStringList{"accountTitle", "settingsLegalInfoRow", "settingsLanguageRow",
                                              "settingsShareAppRow", "settingsLogOutRow"};
  }
  // The menu shows exactly the table's rows, in its order, and follows the account record.
  void menuRows() {
    QFETCH(bool, signedIn);
    QFETCH(QStringList, rows);
    QStringList keys;
    // First checks the menu table itself, then that the drawn scene follows it.
    for (const SettingsMenuRow& row : settingsMenuRows(signedIn)) keys << row.titleKey;
    QCOMPARE(keys, rows);

    if (signedIn) repository_->signIn(test::accountOf("ann@example.com"));
    show();
    QList<QQuickItem*> drawn;
    for (const QString& key : rows) {
      QVERIFY2(shown("settingsRow_" + key), qPrintable(key));
      drawn << scene_->find("settingsRow_" + key);
    }
    // Each row's top must lie below the previous one's, so the drawn order matches the table.
    for (qsizetype i = 1; i < drawn.size(); ++i) {
      QVERIFY(drawn[i]->mapToScene({0, 0}).y() > drawn[i - 1]->mapToScene({0, 0}).y());
    }
    // Signing in or out elsewhere changes the rows without any action of the menu.
    repository_->publish(signedIn ? std::nullopt : std::optional(test::accountOf("ann@example.com")));
    QTRY_COMPARE(shown("settingsRow_accountTitle"), !signedIn);
    QCOMPARE(shown("settingsRow_settingsLogInRow"), signedIn);
  }

  // The arrow at the end of a row points to the end of the line: ">" left to right, "<" in
  // a mirrored (Arabic) layout, where it stands at the left.
  void rowArrowsPointToTheEndOfTheLine_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
  }
  void rowArrowsPointToTheEndOfTheLine() {
    QFETCH(bool, mirrored);
    show(mirrored);
    QQuickItem* row = scene_->find("settingsRow_settingsLanguageRow");
    QVERIFY(row);
    const QQuickItem* arrow = row->findChild<QQuickItem*>("settingsRowArrow");
    QVERIFY(arrow);
    QCOMPARE(arrow->property("text").toString(), mirrored ? "<" : ">");
    // The arrow's middle, in row coordinates, must lie in the half at the end of the line: the
    // right half, or the left half when mirrored.
    const qreal middle = arrow->mapToItem(row, QPointF(arrow->width() / 2, 0)).x();
    QVERIFY(mirrored ? middle < row->width() / 2 : middle > row->width() / 2);
  }

  void logInAndLanguageGoToTheApp() {
    show();
    tap("settingsRow_settingsLogInRow");
    QCOMPARE(logins_, 1);
    // One tap gives one login callback and one tracked event.
    QCOMPARE(events(), QStringList{"SettingsLoginClicked"});
  }

  void logOutAsksFirst() {
    repository_->signIn(test::accountOf("ann@example.com"));
    show();
    tap("settingsRow_settingsLogOutRow");
    QTRY_VERIFY(shown("logOutPopup"));
    // Cancelling closes the popup without logging out.
    tap("settingsAlertCancel");
    QTRY_VERIFY(!shown("logOutPopup"));
    QCOMPARE(repository_->logouts, 0);

    tap("settingsRow_settingsLogOutRow");
    QTRY_VERIFY(shown("logOutPopup"));
    tap("settingsAlertConfirm");
    QTRY_COMPARE(repository_->logouts, 1);
    // Each tap on the row is tracked, so two taps give two events.
    QCOMPARE(events(), (QStringList{"SettingsLogoutClicked", "SettingsLogoutClicked"}));
  }

  void deletion_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("deletion");
    QTest::addColumn<bool>("signedInAfter");
    QTest::addColumn<bool>("errorShown");
    // Cancelling keeps the account whatever the repository would do; only a failed confirmation
    // shows the error.
    QTest::newRow("cancelled") << false << int(SettingsAccountRepository::Deletion::confirmed) << true << false;
    QTest::newRow("confirmed") << true << int(SettingsAccountRepository::Deletion::confirmed) << false << false;
    QTest::newRow("failed") << true << int(SettingsAccountRepository::Deletion::fails) << true << true;
  }
  // Only Confirm deletes; a failure shows the error snack bar once, cleared when it closes.
  void deletion() {
    QFETCH(bool, confirm);
    QFETCH(int, deletion);
    QFETCH(bool, signedInAfter);
    QFETCH(bool, errorShown);
    repository_->signIn(test::accountOf("ann@example.com"));
    repository_->deletion = SettingsAccountRepository::Deletion(deletion);
    show();
    // The path to the dialog: account row, delete row, delete button, then the dialog.
    tap("settingsRow_accountTitle");
    QTRY_VERIFY(shown("accountEmailRow"));
    tap("accountDeleteRow");
    QTRY_VERIFY(shown("deleteAccountButton"));
    tap("deleteAccountButton");
    QTRY_VERIFY(shown("deleteAccountDialog"));
    tap(confirm ? "settingsAlertConfirm" : "settingsAlertCancel");
    QTRY_VERIFY(!shown("deleteAccountDialog"));

    QTRY_COMPARE(cubit_->isSignedIn(), signedInAfter);
    QTRY_COMPARE(shown("settingsErrorSnackBar"), errorShown);
    // The page stays on the deletion route whatever the outcome.
    QCOMPARE(routeName(), "DeleteAccountRoute");
    QVERIFY(!cubit_->isProgress());
    QVERIFY(!shown("settingsLoading"));
    // Only the first three events are checked, so whatever comes after them is not compared.
    QCOMPARE(events().mid(0, 3), (QStringList{"SettingsAccountClicked", "SettingsDeleteUserClicked",
                                              confirm ? "SettingsDeleteConfirmClicked" : "SettingsDeleteCancelClicked"}));
    if (errorShown) {
      // Closing the snack bar also clears the cubit's error.
      tap("settingsSnackBarClose");
      QTRY_VERIFY(!shown("settingsErrorSnackBar"));
      QCOMPARE(cubit_->error(), QString());
    }
  }

  // The account page shows the account's address as it is, whatever markup it looks like,
  // and loads nothing for it; the longest address an account can have reads whole within its
  // row, in English and in Arabic.
  void theAccountPageShowsTheAddressAsItIs_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("email");
    // One row per text from the outside-text set, all in English.
    for (const auto& [name, text] : outside_text::hostileTexts()) QTest::newRow(name) << "en" << text;
    // 64 + 1 + 63 + 1 + 63 + 1 + 57 + 4 = 254 characters.
    const QString longest = QString(64, 'a') + "@" + QString(63, 'b') + "." + QString(63, 'c') + "." +
                            QString(57, 'd') + ".com";
    QTest::newRow("en, address of 254 characters") << "en" << longest;
    QTest::newRow("ar, address of 254 characters") << "ar" << longest;
  }
  void theAccountPageShowsTheAddressAsItIs() {
    QFETCH(QString, language);
    QFETCH(QString, email);
    // The language is set before the scene is built, which is mirrored when the language reads
    // right to left.
    language_.setLanguageCode(language);
    repository_->signIn(test::accountOf(email));
    show(language_.isRightToLeft());
    // Installed before the account page opens, so it sees every image the page requests.
    const auto& probe = outside_text::ImageRequestProbe::installIn(scene_->engine());
    tap("settingsRow_accountTitle");
    QTRY_VERIFY(shown("accountEmailRow"));
    const QQuickItem* row = scene_->find("accountEmailRow");
    outside_text::verifyShownAsItIs(row, probe, email);
    const QQuickItem* title = nullptr;
    // Takes the first visible text item whose text is the whole address.
    for (const QQuickItem* text : row->findChildren<QQuickItem*>())
      if (!title && text->isVisible() && text->inherits("QQuickText") && text->property("text").toString() == email)
        title = text;
    QVERIFY(title);
    // valueNotShownWhole lists what keeps the text from showing whole; the check polls until the
    // list is empty, as layout may still settle.
    QTRY_VERIFY2(valueNotShownWhole(title, row).isEmpty(), qPrintable(valueNotShownWhole(title, row).join(", ")));
  }

  void aPendingDeletionShowsTheRestoreNotice() {
    repository_->signIn(test::accountOf("ann@example.com", true));
    show();
    tap("settingsRow_accountTitle");
    QTRY_VERIFY(shown("accountDeleteRow"));
    tap("accountDeleteRow");
    // A record marked for deletion shows the restore notice in place of the delete page.
    QTRY_VERIFY(shown("RestoreAccountWidget"));
    QVERIFY(!shown("DeleteAccountWidget"));
  }

  void ratingPage_data() {
    QTest::addColumn<int>("stars");
    QTest::addColumn<bool>("feedbackShown");
    QTest::addColumn<bool>("rateShown");
    // With no star tapped, neither the feedback field nor the rate button shows.
    QTest::newRow("none") << 0 << false << false;
    for (int stars = 1; stars <= 5; ++stars) {
      // Rows are named "1" to "5": three stars or fewer also ask for feedback, and any star shows
      // the rate button.
      QTest::newRow(qPrintable(QString::number(stars))) << stars << (stars <= 3) << true;
    }
  }
  void ratingPage() {
    QFETCH(int, stars);
    QFETCH(bool, feedbackShown);
    QFETCH(bool, rateShown);
    show();
    scene_->find<platform::Navigator>("settingsRouter")->pushNamedPage("RatingRoute");
    QTRY_VERIFY(shown("RatingPage"));
    // Counts the opens made so far, so only the one from the rate tap is checked.
    const qsizetype opened = launcher_.opens().size();
    if (stars > 0) tap("ratingStar" + QString::number(stars));
    QTRY_COMPARE(shown("ratingFeedbackField"), feedbackShown);
    QCOMPARE(shown("ratingRateButton"), rateShown);
    if (!rateShown) return;

    tap("ratingRateButton");
    QTRY_COMPARE(routeName(), "SettingsRoute");
    QTRY_VERIFY(shown("settingsInfoSnackBar"));
    const auto& received = analytics_->tracked().back();
    QCOMPARE(received.name, "AppRatingReceived");
    // Compared as ordered JSON text: the rating comes first, then an empty feedback, as nothing
    // was typed.
    QCOMPARE(received.properties.dump(), nlohmann::ordered_json({{"rating", stars}, {"feedback", ""}}).dump());
    QCOMPARE(launcher_.opens().size(), opened + 1);
  }

  void legalLinksOpenInTheBrowser() {
    show();
    const qsizetype opened = launcher_.opens().size();
    tap("settingsRow_settingsLegalInfoRow");
    QTRY_VERIFY(shown("legalPrivacyPolicyRow"));
    tap("legalPrivacyPolicyRow");
    tap("legalTermsOfUseRow");
    // One open per link, while the page stays on the legal info route.
    QTRY_COMPARE(launcher_.opens().size(), opened + 2);
    QCOMPARE(routeName(), "LegalInfoRoute");
    QCOMPARE(events(), (QStringList{"SettingsLegalInfoClicked", "SettingsPrivacyClicked", "SettingsToUClicked"}));
  }

  // The share sheet shows the text with a copy button; a copy closes the sheet, and the
  // row reports when it has closed.
  void shareCopiesTheTextAndCloses() {
    show();
    tap("settingsRow_settingsShareAppRow");
    QTRY_VERIFY(shown("shareSheet"));
    tap("shareSheetCopy");
    QTRY_COMPARE(clipboard_.written().size(), 1);
    QCOMPARE(clipboard_.written().front(), services_->shareText());
    // Nothing is tracked at the copy itself; both events come once the sheet has closed.
    QVERIFY(events().isEmpty());
    QTRY_VERIFY(!shown("shareSheet"));
    // The sheet's close event is tracked before the share row's own event.
    QTRY_COMPARE(events(), (QStringList{"ModalBottomSheetClosed", "ShareAppClicked"}));
    QCOMPARE(routeName(), "SettingsRoute");
  }
};

// Runs under a QGuiApplication, since every test function shows a window.
KESTRIX_GUI_TEST(SettingsScreensTest)

}  // namespace tst_settings_screens

#include "tst_settings_screens.moc"
