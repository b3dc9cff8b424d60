#include <QTest>

#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/theft_alarm/register_theft_alarm_types.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_feature.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_fixture.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/audio_player/recording_audio_player_factory.h"
#include "platform/file_cache/recording_file_cache.h"
#include "platform/haptics/recording_haptic_feedback.h"
#include "platform/http/network_http_client.h"
#include "platform/system_volume/recording_system_volume.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/language_scene.h"
#include "shared_ui/texts_shown_whole.h"

namespace tst_theft_alarm_screens {

using namespace kestrix;

namespace {

// The alarm's tile as the dashboard's navigator holds it.
constexpr char kDashboard[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.TheftAlarm
Navigator {
    objectName: "navigator"
    width: 400; height: 800
    initialRoute: "Dashboard"
    routes: ({ Dashboard: tile })
    Component {
        id: tile
        Item { TheftAlarmArea { width: 390; feature: alarmFeature; texts: l10n.texts } }
    }
}
)";

}  // namespace
using mobile::TheftAlarmFeature;
using mobile::TheftAlarmTrigger;

class TestTheftAlarmScreens : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { mobile::registerTheftAlarmTypes(); }

  void init() {
    analytics_ = std::make_shared<platform::RecordingAnalyticsService>();
    platform::installAnalyticsService(analytics_);
    alarm_.emplace();
    dashboard_.emplace(alarm_->clock);
    trigger_.emplace(*alarm_->cubit, TheftAlarmTrigger::Services{players_, volume_, haptics_, alarm_->clock});
    feature_.emplace(*alarm_->cubit, *trigger_, *dashboard_->dashboard,
                     TheftAlarmFeature::Services{players_, fileCache_, *http_}, false);
  }
  void cleanup() {
    feature_.reset();
    trigger_.reset();
    dashboard_.reset();
    alarm_.reset();
    platform::installAnalyticsService(nullptr);
  }

  // A tap on a row selects its sound (stored) without a preview, and the page reports itself
  // shown again; the play button previews once at the player's own full level, and a preview
  // played to its end turns its pause icon back to play.
  void soundsPageSelectsAndPreviews() {
    KitScene scene;
    scene.setContextProperty(QStringLiteral("alarmFeature"), &*feature_);
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create("import QtQuick\nimport Kestrix.TheftAlarm\nTheftAlarmSoundsPage { width: 390; height: 780; "
                          "routeArguments: ({ feature: alarmFeature, texts: l10n.texts }) }"),
             qPrintable(scene.errors()));
    QCOMPARE(shownEvents(), 1);
    QVERIFY(scene.tap(QStringLiteral("soundRow4")));
    QCOMPARE(alarm_->cubit->state().selectedSound.title, "Dog");
    QCOMPARE(shownEvents(), 2);
    QVERIFY(players_.log().filter(QStringLiteral("play")).isEmpty());

    QVERIFY(scene.tap(QStringLiteral("soundPlay6")));
    TheftAlarmFixture::settle();
    platform::RecordingAudioPlayer* preview = players_.playing();
    QVERIFY(preview);
    QCOMPARE(preview->asset(), "assets/audio/theft_alarm/police.mp3");
    QCOMPARE(preview->volume(), 1.0);
    QVERIFY(!preview->looping());
    QCOMPARE(scene.root()->property("playing").toString(), "assets/audio/theft_alarm/police.mp3");
    QCOMPARE(volume_.levelsSet(), QList<double>{});
    preview->complete();
    QCOMPARE(scene.root()->property("playing").toString(), "");
    QCOMPARE(alarm_->cubit->state().selectedSound.title, "Dog");

    QVERIFY(!scene.shows(QStringLiteral("theftAlarmSoundsUnavailable")));
    alarm_->cubit->reportSoundOutputUnavailable();
    QVERIFY(scene.shows(QStringLiteral("theftAlarmSoundsUnavailable")));
  }

  // A preview the phone cannot play ends at once (the play icon returns) and tells the alarm,
  // whose state the sounds page shows.
  void previewWithoutSoundOutputEndsAndSaysWhy() {
    platform::RecordingAudioPlayerFactory silent(false);
    int told = 0;
    mobile::TheftAlarmSoundPreview preview(silent, [&told] { ++told; });
    preview.play(QStringLiteral("assets/audio/theft_alarm/dog.mp3"));
    TheftAlarmFixture::settle();
    QCOMPARE(preview.playing(), "");
    QCOMPARE(told, 1);
  }

  // On a phone that lacks a part the reason shows before the user starts, and neither the
  // switch nor the PIN panel starts the tutorial or a PIN that could not end armed.
  void phoneThatCannotRunTheAlarmStartsNothing() {
    alarm_->cubit->reportSoundOutputUnavailable();
    KitScene scene;
    scene.setContextProperty(QStringLiteral("alarmFeature"), &*feature_);
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create(kDashboard), qPrintable(scene.errors()));
    QVERIFY(scene.shows(QStringLiteral("theftAlarmUnavailable")));
    QVERIFY(scene.tap(QStringLiteral("theftAlarmSwitch")));
    QVERIFY(scene.tap(QStringLiteral("theftAlarmPinPanel")));
    TheftAlarmFixture::settle();
    QVERIFY(!scene.shows(QStringLiteral("theftAlarmTutorialHowItWorks")));
    QVERIFY(!scene.shows(QStringLiteral("pinKeypad")));
    QVERIFY(!alarm_->cubit->isEnabled());
  }

  // The first arming: the tutorial first (closed here, so nothing is recorded), then the PIN
  // page in set mode; only the PIN entered twice arms the alarm and closes the page.
  void firstArmingAsksForTutorialAndPin() {
    KitScene scene;
    scene.setContextProperty(QStringLiteral("alarmFeature"), &*feature_);
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create(kDashboard), qPrintable(scene.errors()));
    QVERIFY(scene.tap(QStringLiteral("theftAlarmSwitch")));
    QTRY_VERIFY(scene.shows(QStringLiteral("theftAlarmTutorialHowItWorks")));
    QVERIFY(!alarm_->cubit->isEnabled());
    QVERIFY(scene.tap(QStringLiteral("tutorialClose")));
    QTRY_VERIFY(scene.shows(QStringLiteral("pinKeypad")));
    QVERIFY(!feature_->tutorialCompleted());
    enter(scene, "2580");
    alarm_->clock.advance(mobile::TheftAlarmPinEntry::kFirstEntryClearDelay);
    QVERIFY(!alarm_->cubit->isEnabled());
    enter(scene, "2580");
    QVERIFY(alarm_->cubit->isEnabled());
    QVERIFY(platform::test::awaitTask(alarm_->cubit->pinMatches(QStringLiteral("2580"))));
    QTRY_VERIFY(!scene.shows(QStringLiteral("pinKeypad")));
  }

  // With the tutorial completed and a PIN set the switch arms at once; the PIN panel then sets
  // a new PIN (confirmed on a keyboard) and the alarm stays armed. On a full disk the page
  // stays, says that the PIN could not be saved and starts over, and the PIN before stays.
  void laterArmingAndAChangedPin() {
    platform::test::awaitTask(alarm_->cubit->setPin(QStringLiteral("1111")));
    QVERIFY(feature_->setTutorialCompleted());
    TheftAlarmFixture::settle();
    KitScene scene;
    scene.setContextProperty(QStringLiteral("alarmFeature"), &*feature_);
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create(kDashboard), qPrintable(scene.errors()));
    QVERIFY(scene.tap(QStringLiteral("theftAlarmSwitch")));
    QVERIFY(alarm_->cubit->isEnabled());
    QVERIFY(!scene.shows(QStringLiteral("pinKeypad")));
    QVERIFY(events().contains(QStringLiteral("ButtonActivateTheftAlarmPressed")));

    QVERIFY(scene.tap(QStringLiteral("theftAlarmPinPanel")));
    QTRY_VERIFY(scene.shows(QStringLiteral("pinKeypad")));
    QVERIFY(events().contains(QStringLiteral("PinTileClicked")));
    enter(scene, "9753");
    alarm_->clock.advance(mobile::TheftAlarmPinEntry::kFirstEntryClearDelay);
    // A keyboard presses the same keys, in the digits of every system the App reads (a
    // mistyped "8" taken back): Arabic-Indic 9, Extended Arabic-Indic 8 and 7, 5, Arabic-Indic 3.
    for (const QChar key : QStringLiteral("\u0669\u06F8")) type(scene, key);
    QTest::sendKeyEvent(QTest::Click, &scene.window(), Qt::Key_Backspace, QString(), Qt::NoModifier);
    for (const QChar key : QStringLiteral("\u06F75\u0663")) type(scene, key);
    QTRY_VERIFY(!scene.shows(QStringLiteral("pinKeypad")));
    QVERIFY(alarm_->cubit->isEnabled());
    QVERIFY(platform::test::awaitTask(alarm_->cubit->pinMatches(QStringLiteral("9753"))));

    QVERIFY(scene.tap(QStringLiteral("theftAlarmPinPanel")));
    QTRY_VERIFY(scene.shows(QStringLiteral("pinKeypad")));
    {
      const auto full = alarm_->diskFull();
      enter(scene, "2580");
      alarm_->clock.advance(mobile::TheftAlarmPinEntry::kFirstEntryClearDelay);
      enter(scene, "2580");
      QTRY_VERIFY(scene.shows(QStringLiteral("pinNotStored")));
    }
    alarm_->clock.advance(mobile::TheftAlarmPinEntry::kShakeDuration);
    QVERIFY(scene.shows(QStringLiteral("pinKeypad")));
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("pinHeading"))->property("text").toString(), "Create PIN code");
    QVERIFY(platform::test::awaitTask(alarm_->cubit->pinMatches(QStringLiteral("9753"))));
    QVERIFY(!platform::test::awaitTask(alarm_->cubit->pinMatches(QStringLiteral("2580"))));
    QVERIFY(alarm_->cubit->isEnabled());
  }

  // The tile follows the state holder: the panels and status of the armed and the disarmed
  // alarm, the PIN panel's line, and the reason a phone cannot run the alarm.
  void tileFollowsTheAlarm() {
    KitScene scene;
    scene.setContextProperty(QStringLiteral("alarmFeature"), &*feature_);
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create("import QtQuick\nimport Kestrix.TheftAlarm\nTheftAlarmArea { width: 390; feature: alarmFeature; "
                          "texts: l10n.texts }"),
             qPrintable(scene.errors()));
    QVERIFY(scene.shows(QStringLiteral("theftAlarmSoundPanel")));
    QVERIFY(!scene.shows(QStringLiteral("theftAlarmManualPanel")));
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("theftAlarmPinStatus"))->property("text").toString(), "Set up your PIN");
    QObject* cycle = scene.root()->findChild<QObject*>(QStringLiteral("theftAlarmAnimationCycle"));
    QVERIFY(cycle);
    QVERIFY(!cycle->property("running").toBool());
    platform::test::awaitTask(alarm_->cubit->setPin(QStringLiteral("2468")));
    alarm_->cubit->toggle(true);
    QVERIFY(scene.shows(QStringLiteral("theftAlarmManualPanel")));
    QVERIFY(!scene.shows(QStringLiteral("theftAlarmSoundPanel")));
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("theftAlarmStatus"))->property("text").toString(), "is on");
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("theftAlarmPinStatus"))->property("text").toString(), "Change your PIN");
    QTRY_COMPARE(scene.find<QQuickItem>(QStringLiteral("theftAlarmCard"))->height(), 240.0);
    // The instruction animation runs once the panel shows, not while it is hidden.
    QTRY_VERIFY(cycle->property("running").toBool());

    QVERIFY(scene.tap(QStringLiteral("theftAlarmSwitch")));
    QVERIFY(!alarm_->cubit->isEnabled());
    QVERIFY(events().contains(QStringLiteral("ButtonStopTheftAlarmPressed")));
    QVERIFY(scene.shows(QStringLiteral("theftAlarmSoundPanel")));
    QVERIFY(!cycle->property("running").toBool());
    QVERIFY(!scene.shows(QStringLiteral("theftAlarmUnavailable")));
    alarm_->cubit->reportSoundOutputUnavailable();
    QVERIFY(scene.shows(QStringLiteral("theftAlarmUnavailable")));
  }

  // In every language the tile's header names the alarm's state in the alarm's own words
  // (in French and Spanish the alarm is feminine, unlike the unlock catcher), and every text
  // of the tile (the instruction, the PIN panel's lines, each sound's name) is shown whole,
  // as a phone 390 wide gives them.
  void tileTextsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QString>("status");
    const QList<std::tuple<const char*, const char*, const char*>> words = {
        {"en", "is on", "is off"},
        {"ar", "مفعّل", "متوقف"},
        {"de", "ist an", "ist aus"},
        {"es", "está activada", "está desactivada"},
        {"fr", "est activée", "est désactivée"},
        {"it", "è attivo", "è disattivato"},
        {"pl", "jest włączony", "jest wyłączony"},
        {"pt", "está ativado", "está desativado"}};
    for (const auto& [language, on, off] : words) {
      QTest::addRow("%s, armed", language) << QString::fromLatin1(language) << true << QString::fromUtf8(on);
      QTest::addRow("%s, disarmed", language) << QString::fromLatin1(language) << false << QString::fromUtf8(off);
    }
  }
  void tileTextsInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, armed);
    QFETCH(QString, status);
    LanguageScene scene(language);
    // The dashboard's list is the phone's width less 16 on each side. A set PIN goes with
    // the armed alarm, so both of the panel's lines are seen.
    QVERIFY2(scene.createAsRead(QStringLiteral("import QtQuick\nimport Kestrix.TheftAlarm\n"
                                               "TheftAlarmArea { width: 358; texts: l10n.texts; armed: %1; pinSet: %1 }")
                                    .arg(armed ? "true" : "false")),
             qPrintable(scene.errors()));
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("theftAlarmStatus"))->property("text").toString(), status);
    QVERIFY(scene.shows(QString::fromLatin1(armed ? "theftAlarmInstruction" : "theftAlarmSoundName")));
    // The instruction's room is what the animation leaves it, once that is loaded.
    if (armed) QTRY_VERIFY(scene.find<QQuickItem>(QStringLiteral("theftAlarmAnimation"))->height() > 0);
    QQuickItem* area = scene.root();
    QStringList cut = textsNotShownWhole(area);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    if (armed) return;
    // The disarmed tile's sound panel names the chosen sound, whichever it is.
    for (const char* sound : {"Alarm", "Attention", "Cockpit", "Digital", "Dog", "Emergency", "Police", "Pulse",
                              "Toy Siren", "Warning"}) {
      area->setProperty("soundTitle", QString::fromLatin1(sound));
      cut = textsNotShownWhole(area);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
  }

 private:
  static void type(KitScene& scene, QChar key) {
    QTest::sendKeyEvent(QTest::Click, &scene.window(), Qt::Key_unknown, QString(key), Qt::NoModifier);
  }

  static void enter(KitScene& scene, const char* digits) {
    for (const char* digit = digits; *digit; ++digit) QVERIFY(scene.tap(QStringLiteral("pinKey") + QLatin1Char(*digit)));
  }

  QStringList events() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names << event.name;
    return names;
  }
  int shownEvents() const { return int(events().count(QStringLiteral("TheftAlarmSoundsScreenShown"))); }

  std::shared_ptr<platform::RecordingAnalyticsService> analytics_;
  l10n::LocalizationScope localization_{QStringLiteral("en")};
  platform::RecordingAudioPlayerFactory players_;
  platform::RecordingSystemVolume volume_{0.5};
  platform::RecordingHapticFeedback haptics_;
  platform::RecordingFileCache fileCache_;
  std::shared_ptr<platform::NetworkHttpClient> http_ = std::make_shared<platform::NetworkHttpClient>();
  std::optional<TheftAlarmFixture> alarm_;
  std::optional<DashboardFixture> dashboard_;
  std::optional<TheftAlarmTrigger> trigger_;
  std::optional<TheftAlarmFeature> feature_;
};

KESTRIX_GUI_TEST(TestTheftAlarmScreens)

}  // namespace tst_theft_alarm_screens

#include "tst_theft_alarm_screens.moc"
