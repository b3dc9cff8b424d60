/*
 * Checks that an ActivationProfile fetches the profile only once, however often load() is called.
 * From the answer it picks whether onboarding is skipped, the concern tiles and a single analytics
 * event. The holder is given a factory lambda that reads the current data row, counts its calls
 * and returns a task that yields no profile, yields one parsed from JSON, or throws.
 */
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "kestrix_mobile/activation_flow/activation_profile.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "runner/test_registry.h"

namespace tst_activation_profile {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

// Finishes at once with the profile it was given, or with none when passed std::nullopt.
QCoro::Task<std::optional<WebProfile>> answer(std::optional<WebProfile> profile) { co_return profile; }

// The co_return makes this a coroutine, so the exception is kept in the task and reaches whoever
// awaits it rather than the factory lambda that calls failure().
QCoro::Task<std::optional<WebProfile>> failure() {
  throw std::runtime_error("profile service down");
  co_return std::nullopt;
}

}  // namespace

class TestActivationProfile : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Each row records into a fresh service, so the single-event check below only sees that row's
    // event; cleanup() uninstalls it again.
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
  }
  void cleanup() { installAnalyticsService(nullptr); }

  // Which page the entry shows, its tiles and the one event it sends for each answer of the
  // profile service.
  void decidesThePageOnceTheProfileArrives_data() {
    QTest::addColumn<QString>("profileJson");  // empty: no profile; "fail": the request fails
    QTest::addColumn<bool>("skip");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QString>("event");
    QTest::newRow("no profile") << "" << false << QStringList() << R"(ShowInitialPage {"concernsCount":0})";
    QTest::newRow("failed request") << "fail" << false << QStringList() << R"(ShowInitialPage {"concernsCount":0})";
    QTest::newRow("no answers") << R"({"skipOnboarding":false})" << false << QStringList()
                                << R"(ShowInitialPage {"concernsCount":0})";
    // The location concern counts but has no tile.
    QTest::newRow("location only") << R"({"surveyResults":{"concerns":{"location":true}}})" << false << QStringList()
                                   << R"(ShowInitialPage {"concernsCount":1})";
    // Three concerns are true, so concernsCount is 3. Location gets no tile, and the two tiles
    // come out as text_and_calls then online_anonymity, which is not the JSON's key order.
    QTest::newRow("tiles in the concerns' order")
        << R"({"surveyResults":{"concerns":{"online_anonymity":true,"personal_data":false,"text_and_calls":true,)"
           R"("location":true,"device_against_spyware":false}}})"
        << false << QStringList{"activationConcernTextAndCalls", "activationConcernOnlineActivity"}
        << R"(ShowInitialPage {"concernsCount":3})";
    // A true skipOnboarding wins over a true concern: no tiles, and SkipOnboarding with empty
    // properties instead of ShowInitialPage.
    QTest::newRow("skip onboarding") << R"({"skipOnboarding":true,"surveyResults":{"concerns":{"personal_data":true}}})"
                                     << true << QStringList() << "SkipOnboarding {}";
  }

  void decidesThePageOnceTheProfileArrives() {
    QFETCH(QString, profileJson);
    QFETCH(bool, skip);
    QFETCH(QStringList, tiles);
    QFETCH(QString, event);
    int requests = 0;
    ActivationProfile profile([&]() -> QCoro::Task<std::optional<WebProfile>> {
      ++requests;
      if (profileJson == QLatin1String("fail")) return failure();
      if (profileJson.isEmpty()) return answer(std::nullopt);
      return answer(WebProfile::fromJson(Json::parse(profileJson.toStdString())));
    });
    QSignalSpy loaded(&profile, &ActivationProfile::loaded);
    // The holder reports loading before load() has ever been called.
    QVERIFY(profile.isLoading());
    profile.load();
    // A second load() while the first is pending must start no second request and no second loaded
    // signal; the two counts below check this.
    profile.load();
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(requests, 1);
    QVERIFY(!profile.isLoading());
    QCOMPARE(profile.skipOnboarding(), skip);
    QStringList shown;
    // Each tile is a QVariant map, and only its "concern" entry is compared.
    for (const QVariant& tile : profile.concernTiles()) shown.append(tile.toMap().value("concern").toString());
    QCOMPARE(shown, tiles);
    // Exactly one event per load in every row, the failed request included.
    QCOMPARE(analytics_->tracked().size(), size_t(1));
    const auto& tracked = analytics_->tracked().front();
    // Compared as name, a space and the compact JSON of the properties; ordered_json keeps their
    // key order.
    QCOMPARE(tracked.name + u' ' + QString::fromStdString(tracked.properties.dump()), event);
  }

 private:
  std::shared_ptr<RecordingAnalyticsService> analytics_;
};

KESTRIX_CORE_TEST(TestActivationProfile)

}  // namespace tst_activation_profile

#include "tst_activation_profile.moc"
