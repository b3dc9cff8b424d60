#include <QTest>

#include "kestrix_mobile/app_settings/language_selector.h"
#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/support/email_support.h"
#include "kestrix_mobile/support/email_support_model.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/clipboard/recording_clipboard.h"
#include "platform/haptics/qml_haptics.h"
#include "platform/haptics/recording_haptic_feedback.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"
#include "platform/navigation/screen_metrics.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_app_sheets {

using namespace kestrix;
using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.Support
Navigator {
    width: 400; height: 800
    initialRoute: "home"
    routes: ({ home: home })
    Component {
        id: home
        Item {
            ChatButton {
                objectName: "guideChatButton"
                width: 360
                analyticsName: "StepsChat"
                analyticsProperties: ({ step: 2 })
            }
        }
    }
}
)";

void click(KitScene& scene, const char* objectName) {
  QQuickItem* item = scene.find(QString::fromLatin1(objectName));
  QVERIFY2(item, objectName);
  // Once it has come in: shown, and its centre inside the window.
  const auto centre = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
  QTRY_VERIFY(item->isVisible() && item->width() > 0 && QRect(QPoint(), scene.window().size()).contains(centre()));
  QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centre());
}

}  // namespace

// The support sheet and the language sheet as a user meets them.
class TestAppSheets : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    registerAppSettingsTypes();
    registerSupportTypes(&support_);
  }

  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    scene_ = std::make_unique<KitScene>();
    QVERIFY2(scene_->create(kScene), qPrintable(scene_->errors()));
    scene_->window().show();
  }

  void cleanup() {
    scene_.reset();
    installAnalyticsService(nullptr);
  }

  // The guide's button reports its press before the sheet opens. "Email us" with no mail
  // app shows the notice; an attempt that reaches a mail app clears it; copying puts the
  // address on the clipboard and says so until the sheet closes.
  void theSupportSheetWritesOrCopies() {
    click(*scene_, "chatButton");
    QCOMPARE(analytics_->tracked().front().name, QStringLiteral("ButtonStepsChatPressed"));
    QCOMPARE(QString::fromStdString(analytics_->tracked().front().properties.dump()), QStringLiteral(R"({"step":2})"));
    auto* navigator = qobject_cast<Navigator*>(scene_->root());
    QTRY_COMPARE(navigator->currentRouteName(), QStringLiteral("EmailSupport"));
    auto* model = navigator->currentRoute()->findChild<EmailSupportModel*>();
    QVERIFY(model);
    QCOMPARE(model->address(), QStringLiteral("support@kestrix.app"));

    click(*scene_, "emailSupportWrite");
    QTRY_VERIFY(model->unavailable());
    QVERIFY(scene_->find("emailSupportUnavailable")->isVisible());
    QCOMPARE(launcher_.opens(), QList<QUrl>{QUrl(QStringLiteral("mailto:support@kestrix.app"))});

    launcher_.setOpenableSchemes({QStringLiteral("mailto")});
    click(*scene_, "emailSupportWrite");
    QTRY_COMPARE(launcher_.opens().size(), 2);
    QTRY_VERIFY(!model->unavailable() && !model->writing());
    QVERIFY(!scene_->find("emailSupportUnavailable")->isVisible());

    click(*scene_, "emailSupportCopy");
    QTRY_VERIFY(scene_->find("emailSupportCopied")->isVisible());
    QCOMPARE(clipboard_.written(), QStringList{QStringLiteral("support@kestrix.app")});

    click(*scene_, "emailSupportClose");
    QTRY_COMPARE(navigator->currentRouteName(), QStringLiteral("home"));
    launcher_.setOpenableSchemes({});
  }

  // Opening reports itself; choosing "Italiano" gives a selection click, stores "it", reports
  // it and closes the sheet; the marks follow the stored language.
  void theLanguageSheetSetsTheLanguage() {
    InMemorySnapshotStore store;
    SettingsCubit cubit(&store, [] { return QLocale(QStringLiteral("en_GB")); });
    l10n::LocalizationScope localization;
    auto* navigator = qobject_cast<Navigator*>(scene_->root());
    RecordingHapticFeedback haptics;
    QmlHaptics qmlHaptics(haptics);
    QVERIFY(showLanguageSelector(navigator, cubit, localization, qmlHaptics));
    QCOMPARE(analytics_->tracked().front().name, QStringLiteral("LanguageSelectorOpened"));
    QTRY_VERIFY(scene_->find("languageRow_en"));
    QCOMPARE(scene_->find("languageRow_en")->property("selected").toBool(), true);
    QCOMPARE(scene_->find("languageRow_system")->property("selected").toBool(), false);

    QVERIFY(haptics.performed().isEmpty());
    click(*scene_, "languageRow_it");
    QCOMPARE(haptics.performed(), QList<HapticKind>{HapticKind::SelectionClick});
    QCOMPARE(cubit.localeCode(), QStringLiteral("it"));
    QCOMPARE(analytics_->tracked().back().name, QStringLiteral("LanguageSelected"));
    QTRY_COMPARE(navigator->currentRouteName(), QStringLiteral("home"));
  }

  // Both sheets stay inside the safe area: their content ends the screen's bottom space above
  // its edge (above the bottom inset, or bottomPadding's 24 without one), and only the panel's
  // colour reaches the screen's edge. The language list, longer than the sheet, says that it
  // scrolls.
  void theSheetsKeepTheirContentOutOfTheBottomInset_data() {
    QTest::addColumn<bool>("language");
    QTest::addColumn<double>("bottomInset");
    for (const double inset : {0.0, 34.0}) {
      QTest::addRow("support, bottom inset %g", inset) << false << inset;
      QTest::addRow("language, bottom inset %g", inset) << true << inset;
    }
  }
  void theSheetsKeepTheirContentOutOfTheBottomInset() {
    QFETCH(bool, language);
    QFETCH(double, bottomInset);
    const QMarginsF insets = ScreenMetrics::instance().safeAreaInsets();
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 59, 0, bottomInset));
    InMemorySnapshotStore store;
    SettingsCubit cubit(&store, [] { return QLocale(QStringLiteral("en_GB")); });
    l10n::LocalizationScope localization;
    RecordingHapticFeedback haptics;
    QmlHaptics qmlHaptics(haptics);
    auto* navigator = qobject_cast<Navigator*>(scene_->root());
    if (language) {
      QVERIFY(showLanguageSelector(navigator, cubit, localization, qmlHaptics));
    } else {
      click(*scene_, "chatButton");
    }
    QTRY_VERIFY(scene_->find("sheetBody"));
    const auto bottomOf = [this](const char* name) {
      const QQuickItem* item = scene_->find(QString::fromLatin1(name));
      return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).bottom();
    };
    // Once it has slid in (the slide may stop a fraction of a point short of its end).
    QTRY_VERIFY(qAbs(bottomOf("sheetPanel") - 800.0) < 0.01);
    QVERIFY(qAbs(bottomOf("sheetBody") - (800.0 - (bottomInset > 0 ? bottomInset : 24.0))) < 0.01);
    if (language) {
      const QQuickItem* hint = scene_->find(QStringLiteral("languageListHint"));
      QVERIFY(hint && hint->property("active").toBool());
    }
    ScreenMetrics::instance().setSafeAreaInsets(insets);
  }

 private:
  RecordingUrlLauncher launcher_;
  RecordingClipboard clipboard_;
  l10n::LocalizationScope supportLanguage_;
  EmailSupport support_{launcher_, clipboard_, supportLanguage_};
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<KitScene> scene_;
};

KESTRIX_GUI_TEST(TestAppSheets)

}  // namespace tst_app_sheets

#include "tst_app_sheets.moc"
