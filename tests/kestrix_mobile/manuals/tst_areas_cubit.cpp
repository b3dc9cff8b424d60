/*
 * Tests AreasCubit over a repository from ManualsWorld and a SettingsCubit that keeps its
 * snapshots in memory and sees an English system locale. One test checks that the guides reload
 * only when the app's language changes, by counting asset reads and stateChanged signals. The
 * other checks that markAsDone toggles a recommendation and emits a state each time.
 */
#include <QSignalSpy>
#include <QTest>

#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/manuals/areas_cubit.h"
#include "kestrix_mobile/manuals/manuals_world.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "runner/test_registry.h"

namespace tst_areas_cubit {

using namespace kestrix;
using mobile::AreasCubit;
using mobile::SettingsCubit;
using platform::test::awaitTask;

namespace {

const QString kEnglish = mobile::RecommendationsProvider::kDefaultPath;
const QString kGerman = QStringLiteral("assets/files/recommendations-setup_de.json");

// The system locale handed to SettingsCubit, so its initial locale code selects the English file.
QLocale english() { return QLocale(QLocale::English); }

QString firstArea(const mobile::AntiSpySetupRepo& repo) { return repo.getAreas().first().name; }

}  // namespace

class TestAreasCubit : public QObject {
  Q_OBJECT

 private slots:
  // A new language reloads the guides and tells the screens; other settings reload nothing.
  void followsTheAppLanguage() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, guide_samples::iphoneDocument({{"device", {1}}}));
    world.assets.files.insert(kGerman, guide_samples::iphoneDocument({{"location", {1}}}));
    platform::InMemorySnapshotStore snapshots;
    SettingsCubit settings(&snapshots, &english);
    // Built with the settings' locale code, so the one read so far is of `kEnglish`.
    auto repo = world.createRepo(settings.localeCode());
    AreasCubit cubit(*repo, settings);
    QSignalSpy changes(&cubit, &AreasCubit::stateChanged);

    settings.setChatParameter(QStringLiteral("support"));
    QCoreApplication::processEvents();
    // A chat parameter change reads no asset and emits no state.
    QCOMPARE(world.assets.reads.size(), 1);
    QCOMPARE(changes.size(), 0);

    settings.setLocale(QStringLiteral("de"));
    // The reload after a locale change is asynchronous; QTRY_COMPARE runs the event loop until one
    // state arrives.
    QTRY_COMPARE(changes.size(), 1);
    QCOMPARE(firstArea(*repo), "location");
    QCOMPARE(world.assets.reads.last(), kGerman);
  }

  void marksAndUndoesWithANewStateEachTime() {
    ManualsWorld world;
    world.assets.files.insert(kEnglish, guide_samples::iphoneDocument({{"device", {1, 2}}}));
    platform::InMemorySnapshotStore snapshots;
    SettingsCubit settings(&snapshots, &english);
    auto repo = world.createRepo();
    AreasCubit cubit(*repo, settings);
    QSignalSpy changes(&cubit, &AreasCubit::stateChanged);
    const mobile::Recommendation first = repo->getAreas().first().recommendations.first();
    // True when the call marks the recommendation; on a finished one the same call undoes it and
    // returns false.
    QCOMPARE(awaitTask(cubit.markAsDone(first)), true);
    QVERIFY(cubit.isRecommendationFinished(first));
    // One of the area's two recommendations is done, so the area is not.
    QVERIFY(!cubit.isAreaFinished(repo->getAreas().first()));
    QCOMPARE(awaitTask(cubit.markAsDone(first)), false);
    QVERIFY(!cubit.isRecommendationFinished(first));
    QCOMPARE(changes.size(), 2);
  }
};

KESTRIX_CORE_TEST(TestAreasCubit)

}  // namespace tst_areas_cubit

#include "tst_areas_cubit.moc"
