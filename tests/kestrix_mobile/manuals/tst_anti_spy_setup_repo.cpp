/*
 * Tests AntiSpySetupRepo inside a ManualsWorld: each test puts guide documents in the asset map
 * under the path the repository reads, creates the repository and checks its score, counts, chat
 * data and stored progress. The situations covered are marking, undo, switching accounts,
 * reopening the store, a language refresh, a missing asset and an unreadable progress box.
 * `scoresDuring` collects the scores announced while an action runs, so a test sees both which
 * actions announce and the values.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QSignalSpy>
#include <QTest>

#include "kestrix_mobile/manuals/manuals_world.h"
#include "runner/test_registry.h"

namespace tst_anti_spy_setup_repo {

using namespace kestrix;
using mobile::AntiSpySetupRepo;
using mobile::ManualsSettings;
using mobile::Recommendation;
using platform::test::awaitTask;

namespace {

// The path read for "en", the default language of `createRepo`; `kGerman` is read after a refresh
// to "de".
const QString kEnglish = mobile::RecommendationsProvider::kDefaultPath;
const QString kGerman = QStringLiteral("assets/files/recommendations-setup_de.json");

// Two areas: "device" with 1 and 2, "location" with 3.
QByteArray twoAreas() { return guide_samples::iphoneDocument({{"device", {1, 2}}, {"location", {3}}}); }

// Only the id has to match the documents: name and steps here differ from theirs, yet marks set
// with these are found.
Recommendation withId(qint64 id) { return {id, QStringLiteral("Guide"), std::nullopt, QStringLiteral("1. Go.\n")}; }

// The scores the repository announced while `run` ran.
template <typename Run>
QList<double> scoresDuring(AntiSpySetupRepo& repo, Run run) {
  QList<double> scores;
  // The listener is tied to `context`, so it is dropped when this function returns and never
  // writes to a `scores` that is gone.
  QObject context;
  repo.listenScore(&context, [&scores](double score) { scores.append(score); });
  run();
  // Delivers announcements still queued before the list is returned.
  QCoreApplication::processEvents();
  return scores;
}

}  // namespace

class TestAntiSpySetupRepo : public QObject {
  Q_OBJECT

 private slots:
  void aFreshAccountHasNothingFinished() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, twoAreas());
    auto repo = world.createRepo();
    // 55.0 with none of the 3 recommendations finished; the same value is announced until every
    // area is done.
    QCOMPARE(repo->getScore(), 55.0);
    QCOMPARE(repo->getAdditionalChatData(), (nlohmann::ordered_json{{"total", 3}, {"finished", 0}}));
    QCOMPARE(repo->getGeneralChatInfo().begin().key(), "Anti-spy setup");
    QVERIFY(!repo->isRecommendationFinished(withId(1)));
    auto box = awaitTask(world.store->openBox<ManualsSettings>(AntiSpySetupRepo::kBoxName));
    // Reading progress writes nothing to the box.
    QVERIFY(box.isEmpty());
  }

  // The last open recommendation finishes the feature; one undo opens it again.
  void finishingEveryAreaGivesTheFinishedScore() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, twoAreas());
    auto repo = world.createRepo();
    const QList<double> marking = scoresDuring(*repo, [&] {
      for (qint64 id : {1, 3}) awaitTask(repo->setFinished(withId(id)));
    });
    // Ids 1 and 3 finish "location" (which holds only 3) but not "device", so each mark still
    // announces 55.0.
    QCOMPARE(marking, (QList<double>{55.0, 55.0}));
    QCOMPARE(repo->getFinishedAreasCount(), 1);
    QCOMPARE(repo->recommendationsFinishedLength(repo->getAreas().first()), 1);
    // Id 2 completes "device" too; every area is finished, so exactly one announcement of 99.965
    // follows.
    QCOMPARE(scoresDuring(*repo, [&] { awaitTask(repo->setFinished(withId(2))); }), QList<double>{99.965});
    QVERIFY(repo->areAllAreasFinished());
    QCOMPARE(repo->getAdditionalChatData(), (nlohmann::ordered_json{{"total", 3}, {"finished", 3}}));
    // Undoing 3 reopens "location", the score falls back to 55.0 and only "device" stays finished.
    QCOMPARE(scoresDuring(*repo, [&] { awaitTask(repo->undo(withId(3))); }), QList<double>{55.0});
    QCOMPARE(repo->getFinishedAreasCount(), 1);
  }

  void undoClearsARepeatedId() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, twoAreas());
    auto repo = world.createRepo();
    awaitTask(repo->setFinished(withId(1)));
    awaitTask(repo->setFinished(withId(1)));
    // One undo is enough after marking the same id twice.
    awaitTask(repo->undo(withId(1)));
    QVERIFY(!repo->isRecommendationFinished(withId(1)));
  }

  void aGuideWithoutAreasIsFinished() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, guide_samples::iphoneDocument({}));
    // A set with no areas counts as all finished and scores 99.965 at once.
    QCOMPARE(world.createRepo()->getScore(), 99.965);
  }

  // Each account keeps its own marks, across sign-outs and restarts; signed out, marks go
  // under the bare key.
  void progressIsKeptPerAccount() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, twoAreas());
    {
      auto repo = world.createRepo();
      awaitTask(repo->setFinished(withId(1)));
      world.signIn(QStringLiteral("Bob@example.com"));
      // The repository looks up the account on each call, so the second account sees none of the
      // first account's marks.
      QVERIFY(!repo->isRecommendationFinished(withId(1)));
      awaitTask(repo->setFinished(withId(3)));
      world.signOut();
      // Signed out, no marks show, although both accounts stored some.
      QCOMPARE(repo->getFinishedRecommendationsCount(), 0);
    }
    // A new store over the same directory, so marks must come from disk.
    world.openStore();
    auto repo = world.createRepo();
    // Signing in after the repository is created still selects that account's marks.
    world.signIn(QStringLiteral("ann@example.com"));
    QCOMPARE(repo->getFinishedRecommendationsCount(), 1);
    QVERIFY(repo->isRecommendationFinished(withId(1)));
    world.signIn(QStringLiteral("Bob@example.com"));
    QVERIFY(repo->isRecommendationFinished(withId(3)));
    auto box = awaitTask(world.store->openBox<ManualsSettings>(AntiSpySetupRepo::kBoxName));
    // The key is "manualsKey_" followed by the email with its capitals kept.
    QCOMPARE(box.get(QStringLiteral("manualsKey_Bob@example.com")), (ManualsSettings{{3}, {}}));
  }

  // A language change keeps the marks of the ids both files share and reports no score.
  void refreshingKeepsProgressByIdAndReportsNothing() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, twoAreas());
    // German reverses the area order and replaces id 2 with 9.
    world.assets.files.insert(kGerman, guide_samples::iphoneDocument({{"location", {3}}, {"device", {1, 9}}}));
    auto repo = world.createRepo();
    awaitTask(repo->setFinished(withId(3)));
    awaitTask(repo->setFinished(withId(1)));
    QCOMPARE(scoresDuring(*repo, [&] { awaitTask(repo->refreshAreas(QStringLiteral("de"))); }), QList<double>{});
    QCOMPARE(repo->getAreas().first().name, "location");
    // "location" stays finished through id 3; "device" now needs 9, so it is open, while both
    // surviving marks count.
    QCOMPARE(repo->getFinishedAreasCount(), 1);
    QCOMPARE(repo->getFinishedRecommendationsCount(), 2);
  }

  void aFailedRefreshKeepsTheAreas() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, twoAreas());
    auto repo = world.createRepo();
    // Reading the asset now throws, so the refresh fails and the areas already loaded stay.
    world.assets.files.remove(kEnglish);
    QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(repo->refreshAreas(QStringLiteral("en"))));
    QCOMPARE(repo->getAreas().size(), 2);
  }

  // An unreadable progress box (here one holding a record of another type) is set aside
  // and opened empty; start-up goes on.
  void anUnreadableBoxStartsEmpty() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, twoAreas());
    // Puts a QString record under the progress box's name and the signed-in account's key, so
    // reading it as ManualsSettings fails.
    auto other = awaitTask(world.store->openBox<QString>(AntiSpySetupRepo::kBoxName));
    awaitTask(other.put(QStringLiteral("manualsKey_ann@example.com"), QStringLiteral("not progress")));
    world.openStore();
    auto repo = world.createRepo();
    QCOMPARE(repo->getFinishedRecommendationsCount(), 0);
    awaitTask(repo->setFinished(withId(1)));
    QVERIFY(repo->isRecommendationFinished(withId(1)));
    // The failure is recorded as exactly one crash event, and marking still works afterwards.
    QCOMPARE(world.crashes->events().size(), size_t(1));
  }
};

KESTRIX_CORE_TEST(TestAntiSpySetupRepo)

}  // namespace tst_anti_spy_setup_repo

#include "tst_anti_spy_setup_repo.moc"
