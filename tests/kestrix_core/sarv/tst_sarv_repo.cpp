/*
 * Drives `SarvRepo` through a `SarvRepoWorld`. That world holds a fake service with its recorded
 * requests, a storage box, a fake clock, an account whose status can be reported, and lists of
 * tracked events and reported failures. `init` builds a fresh world before each test function and
 * `cleanup` destroys it. The slots start the world signed in or signed out, queue particular
 * answers from the service, then await the repository's coroutines or run them while the clock
 * advances. They then check the box, the listed models, the score, the load state and the tracked
 * events. The slots cover the start-up reload, fetch retries, reloads that are dropped or
 * outlived, adding and removing addresses, breach ordering and fixing, and the dashboard score.
 */
#include <QSignalSpy>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_core/dashboard/dashboard_settings_adapter.h"
#include "kestrix_core/dashboard/last_scan_feature_date_adapter.h"
#include "kestrix_core/common/feature_type_adapter.h"
#include "kestrix_core/sarv/sarv_api/sarv_ui_exception.h"
#include "kestrix_core/sarv/sarv_repo_world.h"
#include "kestrix_core/sarv/sarv_samples.h"
#include "platform/support/file_size_limit.h"
#include "runner/test_registry.h"

namespace tst_sarv_repo {

using namespace kestrix;
using core::AuthStatus;
using core::EmailSarvDataModel;
using fakes::FakeHttpResponse;
using platform::test::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

// The list path takes both the list fetch (GET) and the address add (POST); the slots below count
// requests to it by method.
const QString kList = QStringLiteral("/v1/sarv/scan-item");

// A scan item with the given counts, verification and site flag.
EmailSarvDataModel item(const QString& id, qint64 breaches, qint64 fixed, bool verified,
                        std::optional<bool> newWithSite = false) {
  EmailSarvDataModel item = sarv_samples::scanItem(id, id + QStringLiteral("@example.com"));
  item.breachCount = breaches;
  item.fixedBreachCount = fixed;
  item.isVerified = verified;
  item.hasNewBreachesWithSite = newWithSite;
  return item;
}

// Builds a list-fetch answer body from the items' own `toJson`.
Json listJson(const QList<EmailSarvDataModel>& items) {
  Json list = Json::array();
  for (const auto& entry : items) list.push_back(entry.toJson());
  return list;
}

int countOf(const QStringList& names, const char* name) { return int(names.count(QString::fromLatin1(name))); }

// The repository's scan; `completed` turns true when it ended without a failure.
QCoro::Task<> scanOf(core::SarvRepo& repo, bool& completed) {
  try {
    co_await repo.scan();
    completed = true;
  } catch (const std::exception&) {
  }
}

}  // namespace

class TestSarvRepo : public QObject {
  Q_OBJECT

 private slots:
  void init() { world_.emplace(); }
  // Destroying the world after each test function also destroys its repository and fakes, so no
  // timer or pending answer carries over into the next slot.
  void cleanup() { world_.reset(); }

  void signedInStartReloadsFromTheService_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("box written") << false;
    QTest::newRow("full disk") << true;
  }

  // Signed in at start: the list and the box are replaced by the service's list (an item
  // never scanned is scanned first), the own address is added once, monitoring is switched on
  // where it was off, and the reload is reported. On a full disk the list is the service's
  // all the same, never what the box held before: the box stays as it was and its failed
  // writes are reported.
  void signedInStartReloadsFromTheService() {
    QFETCH(bool, fullDisk);
    SarvRepoWorld& w = *world_;
    // Seeding before start: "stale" is in the box but not on the service. "si-1" is in the box
    // with zero counts, while on the service it has just been added, never scanned, with
    // monitoring switched off by the PATCH.
    awaitTask(w.sarvBox.put(QStringLiteral("stale"), sarv_samples::scanItem(QStringLiteral("stale"))));
    awaitTask(w.sarvBox.put(QStringLiteral("si-1"), item(QStringLiteral("si-1"), 0, 0, false)));
    awaitTask(w.api->addScanItem(QStringLiteral("ada@example.com")));
    awaitTask(w.http->send({.method = "PATCH", .url = w.api->scanItemUrl(QStringLiteral("si-1")),
                            .headers = {{QStringLiteral("Authorization"), QStringLiteral("Bearer token-1")}},
                            .body = R"({"monitoring_enabled": false})"}));

    // A file size limit of 1 makes every box write during start fail. It is held in an optional so
    // that it can be lifted once the checks on the box are done.
    std::optional<testing::FileSizeLimit> full;
    if (fullDisk) full.emplace(1);
    w.start(AuthStatus::authenticated);
    QCOMPARE(w.serviceAddresses(), (QStringList{"ada@example.com", "owner@example.com"}));
    QCOMPARE(w.listedAddresses(), w.serviceAddresses());
    QCOMPARE(w.repo->getFoundBreachesCount(), 8);
    if (fullDisk) {
      // With writes failing, the box keeps its earlier ids, including "stale", and each crash
      // event names the box.
      QCOMPARE(w.storedIds(), (QStringList{"si-1", "stale"}));
      QVERIFY(!w.crashes->events().isEmpty());
      for (const auto& event : w.crashes->events())
        QVERIFY2(event.event.message.contains(u"box 'sarv_box_key'"), qPrintable(event.event.message));
      full.reset();
    } else {
      // "stale" is gone and "si-2", the own address's new item, has been stored.
      QCOMPARE(w.storedIds(), (QStringList{"si-1", "si-2"}));
    }
    const QStringList names = w.trackedNames();
    QCOMPARE(countOf(names, "DefaultEmailScanStarted"), 1);
    QCOMPARE(countOf(names, "DefaultEmailScanFinished"), 1);
    const auto events = w.tracked();
    const auto finished = std::find_if(events.begin(), events.end(),
                                       [](const auto& e) { return e.name == "SarvInitFinished"; });
    // Worked numbers: the service has two addresses and neither is verified, so both still need
    // verifying; breaches total 8, of which 0 belong to verified addresses.
    QCOMPARE(finished->properties.dump(),
             std::string(R"({"totalEmailsCount":2,"totalVerifiedEmailsCount":0,"needVerifyingEmailsCount":2,)"
                         R"("totalBreachesCount":8,"verifiedBreachesCount":0})"));
    // Monitoring is switched on without the start awaiting it, so the check retries until the
    // service shows it enabled.
    QTRY_VERIFY(w.service.scanItems(SarvWorld::kOwner).first().value(u"monitoring_enabled").toBool());
    QCOMPARE(w.repo->getScore(), 10.0);  // seeded breaches name sites

    // A second start with the own address already monitored sends none of the three events.
    w.markTracked();
    awaitTask(w.repo->reInit());
    QCOMPARE(countOf(w.trackedNames(), "DefaultEmailScanStarted"), 0);
    QCOMPARE(countOf(w.trackedNames(), "DefaultEmailScanFailed"), 0);

    // A new account status: the list is the service's again only once a reload has ended.
    QCOMPARE(w.repo->loadState(), core::SarvLoadState::loaded);
    w.account.report(AuthStatus::unauthenticated);
    // Reporting a new status starts a reload asynchronously, hence the retrying compare.
    QTRY_COMPARE(w.repo->loadState(), core::SarvLoadState::notLoaded);
  }

  void signedOutStartEmptiesTheBox() {
    SarvRepoWorld& w = *world_;
    awaitTask(w.sarvBox.put(QStringLiteral("si-9"), sarv_samples::scanItem(QStringLiteral("si-9"))));
    w.start(AuthStatus::unauthenticated);
    QVERIFY(w.storedIds().isEmpty());
    QVERIFY(w.repo->getEmailModels().isEmpty());
    QCOMPARE(w.repo->getScore(), 99.961);
    QVERIFY(w.service.server().requests().isEmpty());  // the sign-out asks the service nothing
  }

  void ownAddressRules_data() {
    QTest::addColumn<std::optional<core::AccountInfo>>("account");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("same text monitored") << std::optional(accountWith({"ada@example.com"})) << QStringList();
    QTest::newRow("other letter case") << std::optional(accountWith({"Ada@example.com"}))
                                       << QStringList{"DefaultEmailScanStarted", "DefaultEmailScanFinished"};
    QTest::newRow("no address in the list") << std::optional(accountWith({})) << QStringList();
    QTest::newRow("no account record") << std::optional<core::AccountInfo>() << QStringList();
  }

  void ownAddressRules() {
    QFETCH(std::optional<core::AccountInfo>, account);
    QFETCH(QStringList, events);
    SarvRepoWorld& w = *world_;
    awaitTask(w.api->addScanItem(QStringLiteral("ada@example.com")));
    w.account.accountInfo = account;
    w.start(AuthStatus::authenticated);
    QStringList own;
    for (const QString& name : w.trackedNames()) {
      if (name.startsWith(u"DefaultEmailScan")) own.append(name);
    }
    QCOMPARE(own, events);
    // Whatever the own-address outcome, the reload finishes and is tracked exactly once.
    QCOMPARE(countOf(w.trackedNames(), "SarvInitFinished"), 1);
  }

  // The list is fetched up to three times: 403 waits 5 s first, other statuses retry at once,
  // anything but a server answer ends the reload at once. A scan whose reload failed is no
  // completed scan: it fails and records no date, and the list has failed to load.
  void fetchRetries_data() {
    // The fake clock makes the waits measurable. Two 403 answers cost 2 × 5 s = 10 s before the
    // third attempt succeeds. Three 403 answers also wait 10 s, because no wait follows the last
    // attempt. 500 answers retry with no wait.
    QTest::addColumn<QList<FakeHttpResponse>>("answers");
    QTest::addColumn<int>("waitedSeconds");
    QTest::addColumn<bool>("succeeds");
    const FakeHttpResponse forbidden = jsonAnswer(403, Json::object());
    const FakeHttpResponse failing = jsonAnswer(500, Json::object());
    QTest::newRow("403 twice") << QList{forbidden, forbidden} << 10 << true;
    QTest::newRow("500 twice") << QList{failing, failing} << 0 << true;
    QTest::newRow("403 three times") << QList{forbidden, forbidden, forbidden} << 10 << false;
    // A connection closed in the middle of the body is not a server answer, so the reload ends
    // with no retry.
    QTest::newRow("broken connection") << QList{FakeHttpResponse{.body = "[{}, {}]", .ending = FakeHttpResponse::Ending::cutAndClosed}}
                                       << 0 << false;
    QTest::newRow("not a list") << QList{jsonAnswer(200, Json::object())} << 0 << false;
  }

  void fetchRetries() {
    QFETCH(QList<FakeHttpResponse>, answers);
    QFETCH(int, waitedSeconds);
    QFETCH(bool, succeeds);
    SarvRepoWorld& w = *world_;
    // With no account record, no own address is added, and the signed-out start leaves the list
    // unloaded, so the scan below has to run the reload itself.
    w.account.accountInfo.reset();
    w.start(AuthStatus::unauthenticated);
    QCOMPARE(w.repo->loadState(), core::SarvLoadState::notLoaded);
    w.service.answerNext("GET", kList, answers);
    bool completed = false;
    // `runAdvancing` moves the fake clock forward whenever the coroutine waits on a timer and
    // returns the total time advanced.
    const auto waited = w.runAdvancing(scanOf(*w.repo, completed));
    QCOMPARE(waited, std::chrono::milliseconds(std::chrono::seconds(waitedSeconds)));
    QCOMPARE(w.repo->loadState(), succeeds ? core::SarvLoadState::loaded : core::SarvLoadState::loadFailed);
    QCOMPARE(countOf(w.trackedNames(), "SarvInitFinished"), succeeds ? 1 : 0);
    QCOMPARE(w.reports(), succeeds ? QStringList() : QStringList{"SarvInitFailed"});
    QCOMPARE(completed, succeeds);
    QCOMPARE(w.repo->getLastScanDate().has_value(), succeeds);
  }

  // The reload scans every item the service has never scanned (the scan after adding never
  // came). One whose scan fails again stays unscanned: reported, no finished score and no
  // completed scan; typing its address again scans that item rather than adding another.
  void aReloadScansTheItemsNeverScanned_data() {
    QTest::addColumn<bool>("scanFails");
    QTest::newRow("scanned") << false;
    QTest::newRow("the scan fails again") << true;
  }
  void aReloadScansTheItemsNeverScanned() {
    QFETCH(bool, scanFails);
    SarvRepoWorld& w = *world_;
    w.account.accountInfo.reset();
    // Adding through the API directly creates the item on the service without scanning it, which
    // is the case the reload must make up for.
    awaitTask(w.api->addScanItem(QStringLiteral("ada@example.com")));
    const QString scanPath = QStringLiteral("/v1/sarv/scan-item/si-1/scan");
    const FakeHttpResponse failing = jsonAnswer(500, Json::object());
    if (scanFails) w.service.answerNext("POST", scanPath, {failing});
    w.start(AuthStatus::authenticated);
    const auto model = w.repo->getModelByEmail(QStringLiteral("ada@example.com"));
    QVERIFY(model);
    // Both rows send exactly one scan request: the reload tries each never-scanned item once, with
    // no retry.
    QCOMPARE(w.service.server().requests(scanPath).size(), 1);
    QCOMPARE(model->isScanned(), !scanFails);
    QCOMPARE(model->getAllBreachCount(), scanFails ? 0 : 4);
    QCOMPARE(w.reports(), scanFails ? QStringList{"sarv scanScanItem error"} : QStringList());
    QCOMPARE(countOf(w.trackedNames(), "SarvInitFinished"), 1);
    if (!scanFails) return;

    // A listed address that was never scanned gives a score of 50, as the never-scanned row in
    // `scoreFollowsTheItems` also expects.
    QCOMPARE(w.repo->getScore(), 50.0);
    w.service.answerNext("POST", scanPath, {failing});
    bool completed = false;
    awaitTask(scanOf(*w.repo, completed));
    QVERIFY(!completed);
    QVERIFY(!w.repo->getLastScanDate());

    const auto listed = w.repo->getModelByEmail(QStringLiteral("ada@example.com"));
    QVERIFY(listed && !listed->isScanned());
    const qsizetype listRequests = w.service.server().requests(kList).size();
    // Typing the same address again returns the existing model and scans it, and the service still
    // lists one address.
    QCOMPARE(awaitTask(w.repo->addEmail(QStringLiteral("ada@example.com"))), listed);
    QVERIFY(listed->isScanned());
    QCOMPARE(w.service.server().requests(kList).size() - listRequests, 1);  // the flag's fetch only, no add
    QCOMPARE(w.serviceAddresses(), QStringList{"ada@example.com"});
  }

  // A reload whose account signed out meanwhile never refills the box.
  void aStaleReloadIsDropped() {
    SarvRepoWorld& w = *world_;
    awaitTask(w.api->addScanItem(QStringLiteral("ada@example.com")));
    w.start(AuthStatus::unauthenticated);
    // The 200 ms delay keeps the list fetch pending while the account signs out again.
    FakeHttpResponse slowList = jsonAnswer(200, listJson({sarv_samples::scanItem(QStringLiteral("si-1"))}));
    slowList.delay = std::chrono::milliseconds(200);
    w.service.answerNext("GET", kList, {slowList});
    LogCapture log;
    w.account.report(AuthStatus::authenticated);
    // Two requests to the list path are the earlier add's POST and this reload's GET, so once both
    // are seen the slow fetch is under way.
    QTRY_COMPARE(w.service.server().requests(kList).size(), 2);
    w.account.report(AuthStatus::unauthenticated);
    // The drop is only logged, so the test waits for the log line before it checks that the box
    // and the list are still empty.
    QTRY_VERIFY(!log.inCategory(QStringLiteral("SarvRepo")).isEmpty());
    QCOMPARE(log.inCategory(QStringLiteral("SarvRepo")).first().text, QStringLiteral("Reload dropped: the account changed meanwhile"));
    QVERIFY(w.storedIds().isEmpty());
    QVERIFY(w.repo->getEmailModels().isEmpty());
  }

  // A reload still waiting for the service when the App closes ends without touching the
  // repository that went: waiting for the list, or for the own address to be added.
  void aReloadOutlivedByItsRepositoryEndsQuietly_data() {
    QTest::addColumn<QByteArray>("slowMethod");
    QTest::addColumn<bool>("ownAddressListed");
    QTest::newRow("list") << QByteArray("GET") << true;
    QTest::newRow("own address") << QByteArray("POST") << false;
  }

  void aReloadOutlivedByItsRepositoryEndsQuietly() {
    QFETCH(QByteArray, slowMethod);
    QFETCH(bool, ownAddressListed);
    SarvRepoWorld& w = *world_;
    // With the own address already on the service, the reload waits on the slow list GET; without
    // it, the list comes back empty and the reload waits on the slow POST that adds the own
    // address.
    if (ownAddressListed) awaitTask(w.api->addScanItem(QStringLiteral("ada@example.com")));
    w.start(AuthStatus::unauthenticated);
    FakeHttpResponse slow = slowMethod == "GET"
                                ? jsonAnswer(200, listJson({sarv_samples::scanItem(QStringLiteral("si-1"))}))
                                : jsonAnswer(200, Json{{"id", "si-9"}});
    slow.delay = std::chrono::milliseconds(200);
    w.service.answerNext(slowMethod, kList, {slow});
    // Counts requests to the list path made with the delayed method, so that the test resets the
    // repository only after that request has gone out.
    const auto sent = [&w, &slowMethod] {
      const QList<fakes::RecordedHttpRequest> requests = w.service.server().requests(kList);
      return std::count_if(requests.begin(), requests.end(),
                           [&slowMethod](const auto& request) { return request.method == slowMethod; });
    };
    const auto before = sent();
    w.account.report(AuthStatus::authenticated);
    QTRY_VERIFY(sent() > before);
    // The repository is destroyed while the answer is still delayed; waiting 400 ms, twice the
    // delay, lets the answer arrive with nothing left to receive it.
    w.repo.reset();
    QTest::qWait(400);
    QCOMPARE(countOf(w.trackedNames(), "SarvInitFinished"), 0);
    QVERIFY(w.reports().isEmpty());
  }

  // Worked numbers for `found` and `verified`: in "three found", a has 2 − 0 = 2 breaches not
  // fixed and b has 3 − 2 = 1, giving 3. Only a is verified, giving 2. A true site flag gives 10
  // even with every breach fixed; any unfixed breach or never-scanned address gives 50; otherwise
  // the score is 99.961.
  void scoreFollowsTheItems_data() {
    QTest::addColumn<QList<EmailSarvDataModel>>("items");
    QTest::addColumn<double>("score");
    QTest::addColumn<qint64>("found");
    QTest::addColumn<qint64>("verified");
    QTest::newRow("dangerous although all fixed") << QList{item("a", 2, 2, true, true)} << 10.0 << qint64(0) << qint64(0);
    QTest::newRow("three found") << QList{item("a", 2, 0, true, std::nullopt), item("b", 3, 2, false)} << 50.0
                                 << qint64(3) << qint64(2);
    QTest::newRow("none found") << QList{item("a", 1, 1, false)} << 99.961 << qint64(0) << qint64(0);
    EmailSarvDataModel neverScanned = item("b", 0, 0, false);
    // A zero scan date marks the item as never scanned.
    neverScanned.scanDate = 0;
    QTest::newRow("an address never scanned") << QList{item("a", 1, 1, false), neverScanned} << 50.0 << qint64(0)
                                              << qint64(0);
    QTest::newRow("nothing monitored") << QList<EmailSarvDataModel>() << 99.961 << qint64(0) << qint64(0);
  }

  void scoreFollowsTheItems() {
    QFETCH(QList<EmailSarvDataModel>, items);
    QFETCH(double, score);
    QFETCH(qint64, found);
    QFETCH(qint64, verified);
    SarvRepoWorld& w = *world_;
    w.start(AuthStatus::unauthenticated);
    w.service.answerNext("GET", kList, {jsonAnswer(200, listJson(items))});
    // The spy is attached before `init`, so it cannot miss a score signal sent during it.
    QSignalSpy scores(w.repo.get(), &core::BaseDashboardRepo::scoreUpdated);
    awaitTask(w.repo->init(items));
    QCOMPARE(w.repo->getScore(), score);
    QCOMPARE(w.repo->getFoundBreachesCount(), found);
    QCOMPARE(w.repo->getVerifiedBreachesCount(), verified);
    // The signal may arrive after `init` returns, so the test waits for it and then checks that
    // the last value sent equals the score read directly.
    QVERIFY(scores.wait(5000));
    QCOMPARE(scores.last().first().toDouble(), score);
  }

  void addingAnAddress() {
    SarvRepoWorld& w = *world_;
    w.start(AuthStatus::unauthenticated);

    // Rejected: the failure reaches the caller, and the flag is still recomputed once.
    const int listsBefore = w.service.server().requests(kList).size();
    QVERIFY_THROWS_EXCEPTION(core::SarvUIException, awaitTask(w.repo->addEmail(QStringLiteral("nope"))));
    QCOMPARE(w.trackedNames(), QStringList{"EmailScanStarted"});
    QCOMPARE(w.service.server().requests(kList).size() - listsBefore, 2);  // the add, then the flag's fetch

    // The scan fails: none, reported, nothing stored.
    w.markTracked();
    // The queued 500 answers only the next scan request, so the later add's scan gets the
    // service's usual answer.
    w.service.answerNext("POST", QStringLiteral("/v1/sarv/scan-item/si-1/scan"), {jsonAnswer(500, Json::object())});
    QVERIFY(!awaitTask(w.repo->addEmail(QStringLiteral("ada@example.com"))));
    QCOMPARE(w.reports(), QStringList{"ErrorAddSarvEmail"});
    QVERIFY(w.storedIds().isEmpty());

    // Added: stored, listed, reported with the item; a fresh scan of it replaces the record.
    const auto model = awaitTask(w.repo->addEmail(QStringLiteral("ada@example.com")));
    QVERIFY(model);
    QCOMPARE(w.storedIds(), QStringList{"si-1"});
    QCOMPARE(w.trackedNames().last(), QStringLiteral("EmailScanFinished"));
    // The finished event carries the scanned item's JSON under `breachInfo`, including its breach
    // count of 4.
    QCOMPARE(w.tracked().back().properties["breachInfo"]["breach_count"], 4);
    // Adding an address that is already listed returns the same model, and the list still has one
    // entry.
    QCOMPARE(awaitTask(w.repo->addEmail(QStringLiteral("ada@example.com"))), model);
    QCOMPARE(w.repo->getEmailModels().size(), 1);
    QCOMPARE(w.repo->getModelByEmail(QStringLiteral("ada@example.com")), model);
    // Lookup by address is case-sensitive.
    QVERIFY(!w.repo->getModelByEmail(QStringLiteral("ADA@example.com")));
  }

  // The own address when the service refuses it: three attempts 5 s apart, then none. The
  // list is loaded only once the reload has ended, not while it waits to add the own address.
  void ownAddressRetriesARefusal() {
    SarvRepoWorld& w = *world_;
    // An own address the service refuses makes every add attempt fail.
    w.account.accountInfo = accountWith({QStringLiteral("not-an-address")});
    w.start(AuthStatus::unauthenticated);
    LogCapture log;
    QCoro::Task<bool> reload = w.repo->reInit();
    // A pending timer means the first refusal has started its 5 s wait, and at that point the list
    // must still be unloaded.
    QTRY_VERIFY(w.clock.pendingTimers() > 0);
    QCOMPARE(w.repo->loadState(), core::SarvLoadState::notLoaded);
    const auto waited = w.runAdvancing(std::move(reload));
    // 15000 ms is three 5 s waits, one for each refused attempt.
    QCOMPARE(waited, std::chrono::milliseconds(15000));
    QCOMPARE(w.repo->loadState(), core::SarvLoadState::loaded);
    QStringList lines;
    for (const auto& line : log.inCategory(QStringLiteral("SarvRepo"))) lines.append(line.text);
    QCOMPARE(lines, (QStringList{"EmailScanStarted, attempt: 0", "EmailScanStarted, attempt: 1",
                                 "EmailScanStarted, attempt: 2", "EmailScanError"}));
    QCOMPARE(countOf(w.trackedNames(), "DefaultEmailScanFailed"), 1);
    // The attempts appear only in the log; the single tracked event is the final failure.
    QCOMPARE(countOf(w.trackedNames(), "EmailScanStarted"), 0);
  }

  // Breaches of verified addresses only, with a site first, then card data, then critical,
  // then the earlier date; fixed ones (exactly "fixed") are left out.
  void orderedBreaches() {
    SarvRepoWorld& w = *world_;
    w.account.accountInfo.reset();
    w.start(AuthStatus::unauthenticated);
    awaitTask(w.repo->addEmail(QStringLiteral("ada@example.com")));
    awaitTask(w.repo->addEmail(QStringLiteral("bob@example.com")));
    QVERIFY(awaitTask(w.repo->getOrderedBreachModels()).isEmpty());  // neither verified yet

    const auto ada = w.repo->getModelByEmail(QStringLiteral("ada@example.com"));
    // Only verified addresses contribute breaches, so ada is verified with the code the fake
    // service holds for her item.
    awaitTask(ada->sendCodeToEmail());
    QVERIFY(awaitTask(ada->verifyCode(*w.service.pendingCode(ada->id()))));
    auto titles = [&w] {
      QStringList list;
      for (const auto& entry : awaitTask(w.repo->getOrderedBreachModels())) list.append(entry.breach.title);
      return list;
    };
    QCOMPARE(titles(), (QStringList{"Online shop breach", "Forum account leak", "Newsletter list exposure",
                                    "Telecom customer dump"}));

    Json crafted = Json::array();
    const auto add = [&crafted](const char* title, const char* site, std::optional<qint64> at, const char* status,
                                const char* phone = "") {
      Json breach = sarv_samples::breachJson();
      breach["title"] = title;
      breach["site"] = site;
      breach["breached_at"] = at ? Json(*at) : Json();
      breach["status"] = status;
      breach["phone_number"] = phone;
      crafted.push_back(breach);
    };
    // Between "critical" and "early", the only differences are the phone number and the dates.
    // "critical" still comes first despite its later date, so the phone number outranks the date.
    // "no site" comes last despite its phone number and earliest date, because the site rule comes
    // first. "Fixed" is kept because only exactly "fixed" is left out, and the undated breach
    // follows every dated one.
    add("undated", "a.example", std::nullopt, "new");
    add("late", "a.example", 300, "Fixed");
    add("fixed", "a.example", 100, "fixed");
    add("early", "a.example", 200, "new");
    add("critical", "a.example", 900, "new", "+1 555");
    add("no site", "", 50, "new", "+1 555");
    // This answer replaces only ada's next breach fetch.
    w.service.answerNext("GET", QStringLiteral("/v1/sarv/scan-item/%1/breach").arg(ada->id()),
                         {jsonAnswer(200, crafted)});
    QCOMPARE(titles(), (QStringList{"critical", "early", "late", "undated", "no site"}));
  }

  void fixingBreaches() {
    SarvRepoWorld& w = *world_;
    w.account.accountInfo.reset();
    w.start(AuthStatus::unauthenticated);
    // Both addresses are added and verified, so each contributes its breaches to the ordered list:
    // 8 in all.
    for (const char* address : {"ada@example.com", "bob@example.com"}) {
      const auto model = awaitTask(w.repo->addEmail(QString::fromLatin1(address)));
      awaitTask(model->sendCodeToEmail());
      QVERIFY(awaitTask(model->verifyCode(*w.service.pendingCode(model->id()))));
    }
    QList<core::BreachModel> breaches = awaitTask(w.repo->getOrderedBreachModels());
    QCOMPARE(breaches.size(), 8);
    // A 409 for si-2 leaves bob's breaches unfixed, so only si-1's four count as fixed.
    w.service.answerNext("PATCH", QStringLiteral("/v1/sarv/scan-item/si-2/breach"), {jsonAnswer(409, Json::object())});
    w.markTracked();
    const QList<core::BreachModel> fixed = awaitTask(w.repo->fixBreaches(breaches));
    QCOMPARE(fixed.size(), 4);
    for (const auto& entry : fixed) QCOMPARE(entry.model->id(), QStringLiteral("si-1"));
    // The fixing run triggers one reload, tracked as `SarvInitFinished`.
    QCOMPARE(countOf(w.trackedNames(), "SarvInitFinished"), 1);
    QCOMPARE(w.tracked().back().name, QStringLiteral("FixBreachesFinished"));
    QCOMPARE(w.tracked().back().properties["fixedCount"], 4);
    // The first event after `markTracked` records all 8 breaches handed in, and the last records
    // the 4 that were fixed.
    QCOMPARE(w.tracked().front().properties["count"], 8);
    QCOMPARE(w.repo->getFixedBreachesCount(), 4);
    QCOMPARE(w.repo->getAdditionalChatData().dump(), std::string(R"({"total":8,"fixed":4})"));
  }

  void removingAnAddress() {
    SarvRepoWorld& w = *world_;
    w.account.accountInfo.reset();
    w.start(AuthStatus::unauthenticated);
    const auto model = awaitTask(w.repo->addEmail(QStringLiteral("ada@example.com")));
    w.markTracked();
    // The queued 500 applies only to the first delete.
    w.service.answerNext("DELETE", QStringLiteral("/v1/sarv/scan-item/si-1"), {jsonAnswer(500, Json::object())});
    awaitTask(w.repo->remove(model));
    // A failed delete keeps the item stored but still tracks the start and finish events; the
    // second delete succeeds.
    QCOMPARE(w.storedIds(), QStringList{"si-1"});
    QCOMPARE(w.trackedNames(), (QStringList{"RemoveBreachStarted", "RemoveBreachFinished"}));
    awaitTask(w.repo->remove(model));
    QVERIFY(w.storedIds().isEmpty());
    QVERIFY(w.repo->getEmailModels().isEmpty());
    QCOMPARE(w.repo->getScore(), 99.961);
    QCOMPARE(model->email(), QStringLiteral("ada@example.com"));  // a screen's model keeps its last item
  }

  // The dashboard's total follows the breach monitor's score.
  void dashboardFollowsTheScore() {
    SarvRepoWorld& w = *world_;
    w.account.accountInfo.reset();
    // The dashboard's store needs these three adapters registered before `DashboardRepo::create`
    // reads or writes its data.
    w.store.registerAdapter(std::make_shared<core::FeatureTypeAdapter>());
    w.store.registerAdapter(std::make_shared<core::LastScanFeatureDateAdapter>());
    w.store.registerAdapter(std::make_shared<core::DashboardSettingsAdapter>());
    w.start(AuthStatus::unauthenticated);
    // The breach-monitor repository is the dashboard's only source, so the dashboard's score is
    // the breach monitor's.
    const auto dashboard = awaitTask(core::DashboardRepo::create(w.store, {w.repo.get()}, w.settingsBox, [] { return true; }, w.clock));
    QCOMPARE(dashboard->getScore(), 99.961);
    QSignalSpy totals(dashboard.get(), &core::BaseDashboardRepo::scoreUpdated);
    awaitTask(w.repo->addEmail(QStringLiteral("ada@example.com")));
    // The dashboard's total is updated after the breach monitor's signal, so the spy is polled
    // until the new score of 10 shows.
    QTRY_VERIFY(!totals.isEmpty() && totals.last().first().toDouble() == 10.0);
    QCOMPARE(dashboard->getScore(), 10.0);
  }

 private:
  std::optional<SarvRepoWorld> world_;
};

KESTRIX_CORE_TEST(TestSarvRepo)

}  // namespace tst_sarv_repo

#include "tst_sarv_repo.moc"
