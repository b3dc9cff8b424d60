/*
 * Exercises the persisted state of the analytics client: a StateManager over either a StoreImpl in
 * a temporary directory or a MemoryStore. It checks which files a first start writes, that values
 * survive a restart, how bad content differs from a failed read, that writes are coalesced and
 * skipped when nothing changed, and how early readers and failed writes behave. Each test builds a
 * StateFixture, calls start(), and then waits with QTRY_* for isReady(), because loading and
 * writing finish later on the event loop. drainEvents() lets queued writes finish before the tests
 * count or compare them.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include <qcoro/qcorosignal.h>

#include "analytics/state/state_manager.h"
#include "analytics/state/store_impl.h"
#include "analytics/state/store_read_error.h"
#include "analytics/support/memory_store.h"
#include "analytics/support/recording_log_target.h"
#include "analytics/support/run_task.h"
#include "analytics/utils/analytics_log.h"
#include "platform/async/completion_signal.h"
#include "runner/test_registry.h"

namespace tst_persisted_state {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::CompletionSignal;

namespace {

// The value the fixture's context maker returns, so tests compare stored and read contexts against
// it field for field.
Context sampleContext() {
  Context context;
  context.app.version = QStringLiteral("2.1.0");
  context.device.model = QStringLiteral("iPhone15,2");
  context.locale = QStringLiteral("en-US");
  return context;
}

// The client's state over a store, with a context maker that can be held back.
struct StateFixture {
  // The maker lambda captures this, so the fixture must stay at one address while the state can
  // call it. Each call bumps contextsMade and, when holdContext is set and the gate is still open,
  // suspends until contextGate completes.
  explicit StateFixture(std::shared_ptr<Store> store)
      : state(std::move(store), Configuration{}, [this]() -> QCoro::Task<Context> {
          ++contextsMade;
          if (holdContext && !contextGate.isCompleted()) {
            co_await qCoro(&contextGate, &CompletionSignal::completed);
          }
          co_return sampleContext();
        }) {}

  // Load errors handed to this callback go to reportInternalError, which is where the tests' "An
  // internal error occurred: ..." log lines are expected to come from.
  void start() {
    state.init([](std::exception_ptr error) { reportInternalError(std::move(error)); });
  }

  // Must be set before start() to have any effect: the maker checks it on each call.
  bool holdContext = false;
  // Stays 0 when the context slice loads from the store instead of making a new value.
  int contextsMade = 0;
  CompletionSignal contextGate;
  // Declared last, so the fields the maker reads are built before the state and destroyed after
  // it.
  StateManager state;
};

// Yields an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes the given bytes the whole file content. A failed QVERIFY here returns only from
// this helper.
void writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

}  // namespace

class TestPersistedState : public QObject {
  Q_OBJECT

 private slots:
  // The first start against an empty directory writes context, filters, deepLinkData and userInfo.
  // userInfo holds only anonymousId, and group and other users get no read or write bits.
  void firstStartWritesFourFiles() {
    QTemporaryDir dir;
    auto store = std::make_shared<StoreImpl>(dir.path());
    StateFixture fixture(store);
    fixture.start();
    QTRY_VERIFY(fixture.state.isReady());
    // Files may appear only after the state is ready, so each check retries until it holds.
    QTRY_VERIFY(QFile::exists(store->fileFor(QStringLiteral("context"))));
    QTRY_COMPARE(fileText(store->fileFor(QStringLiteral("filters"))), QByteArray("{}"));
    QCOMPARE(fileText(store->fileFor(QStringLiteral("deepLinkData"))),
             QByteArray(R"({"referringApplication":"","url":""})"));
    const Json user =
        Json::parse(fileText(store->fileFor(QStringLiteral("userInfo"))).toStdString());
    // Exactly one key: no other user field is written on a first start.
    QCOMPARE(user.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(user["anonymousId"].get<std::string>()),
             fixture.state.userInfo().value()->anonymousId);
    QCOMPARE(Context::fromJson(
                 Json::parse(fileText(store->fileFor(QStringLiteral("context"))).toStdString())),
             sampleContext());
    // The context was made by the maker, not loaded, so it has no stored value.
    QVERIFY(!fixture.state.context().hadStoredValue());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(QFile::permissions(store->fileFor(QStringLiteral("userInfo"))) & others,
             QFileDevice::Permissions());
  }

  void storedValuesSurviveARestart() {
    QTemporaryDir dir;
    QString anonymousId;
    {
      StateFixture first(std::make_shared<StoreImpl>(dir.path()));
      first.start();
      QTRY_VERIFY(first.state.isReady());
      anonymousId = first.state.userInfo().value()->anonymousId;
      Filters filters;
      RoutingRule rule;
      rule.scope = QStringLiteral("destinations");
      rule.targetType = QStringLiteral("workspace::project::destination");
      rule.matchers.push_back(Matcher{QStringLiteral("fql"), QStringLiteral("[\"=\"]")});
      Transformer drop;
      drop.type = QStringLiteral("drop");
      drop.config = TransformerConfig{};
      drop.config->sample = TransformerConfigSample{50, QStringLiteral("event")};
      rule.transformers.push_back({drop});
      filters.emplace_back(QStringLiteral("rule-1"), rule);
      first.state.filters().setState(filters);
      // Lets the filters write finish before the first fixture is destroyed; without it the second
      // start could find no filters.
      drainEvents();
    }
    StateFixture second(std::make_shared<StoreImpl>(dir.path()));
    second.start();
    QTRY_VERIFY(second.state.isReady());
    QCOMPARE(second.state.userInfo().value()->anonymousId, anonymousId);
    QVERIFY(second.state.userInfo().hadStoredValue());
    QVERIFY(second.state.context().hadStoredValue());
    // Zero maker calls proves the context came from its file.
    QCOMPARE(second.contextsMade, 0);
    QCOMPARE(second.state.filters().value()->size(), std::size_t(1));
    QCOMPARE(
        second.state.filters().value()->front().second.transformers[0][0].config->sample->percent,
        50);
  }

  // Each row is the userInfo file content and whether one load error is expected. "{}" is treated
  // like a missing file, so it logs nothing.
  void unreadableFilesAreReportedAndRebuilt_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("reported");
    QTest::newRow("empty object counts as missing") << QByteArray("{}") << false;
    QTest::newRow("not JSON") << QByteArray("{\"anonymousId\": ") << true;
    QTest::newRow("not an object") << QByteArray("[1, 2]") << true;
    QTest::newRow("wrong type") << QByteArray(R"({"anonymousId": 5})") << true;
    QTest::newRow("missing required key") << QByteArray(R"({"userId": "u"})") << true;
    QTest::newRow("not UTF-8") << QByteArray("{\"anonymousId\": \"\xff\xfe\"}") << true;
    QTest::newRow("empty file") << QByteArray("") << true;
    // 8 << 20 is 8,388,608 bytes of 'a' inside an otherwise valid record, and the test expects it
    // reported like the other bad contents.
    QTest::newRow("larger than any state") << QByteArray(R"({"anonymousId": ")") + QByteArray(8 << 20, 'a') + "\"}"
                                           << true;
  }

  void unreadableFilesAreReportedAndRebuilt() {
    QFETCH(QByteArray, content);
    QFETCH(bool, reported);
    LogCapture logs;
    QTemporaryDir dir;
    auto store = std::make_shared<StoreImpl>(dir.path());
    const QString path = store->fileFor(QStringLiteral("userInfo"));
    writeText(path, content);
    StateFixture fixture(store);
    fixture.start();
    QTRY_VERIFY(fixture.state.isReady());
    // Bad content is never taken as a stored value; the slice starts from a new one.
    QVERIFY(!fixture.state.userInfo().hadStoredValue());
    const QString anonymousId = fixture.state.userInfo().value()->anonymousId;
    QCOMPARE(anonymousId.size(), 36);
    // The file is rewritten with the compact dump of the new value, byte for byte.
    QTRY_COMPARE(fileText(path),
                 QByteArray::fromStdString(fixture.state.userInfo().value()->toJson().dump()));
    QCOMPARE(logs->errors().size(), reported ? 1 : 0);
    if (reported)
      QVERIFY(logs->errors()[0].startsWith("An internal error occurred: Error loading storage: "));
  }

  // Unlike a file whose content is not a valid value, a read that fails keeps what is
  // stored: it is tried again, and when it fails again the slice runs on a new first value
  // for this run without writing it over the stored one.
  void failedReadsKeepTheStoredValue_data() {
    // failingReads is how many userInfo reads throw StoreReadError. With 1 the retry reads
    // "stored-id"; with 2 the retry fails too.
    QTest::addColumn<int>("failingReads");
    QTest::addColumn<bool>("storedIdUsed");
    QTest::newRow("once") << 1 << true;
    QTest::newRow("again on retry") << 2 << false;
  }

  void failedReadsKeepTheStoredValue() {
    QFETCH(int, failingReads);
    QFETCH(bool, storedIdUsed);
    LogCapture logs;
    auto store = std::make_shared<MemoryStore>();
    const Json stored = {{"anonymousId", "stored-id"}};
    store->values.insert(QStringLiteral("userInfo"), stored);
    StateFixture fixture(store);
    // Set after the fixture is built but before start(), so the failures hit the reads made by
    // init.
    store->failingReads.insert(QStringLiteral("userInfo"), failingReads);
    fixture.start();
    QTRY_VERIFY(fixture.state.isReady());
    auto& userInfo = fixture.state.userInfo();
    QCOMPARE(userInfo.value()->anonymousId == QStringLiteral("stored-id"), storedIdUsed);
    // keepsStoreUntouched is true exactly when the stored id could not be read.
    QCOMPARE(userInfo.keepsStoreUntouched(), !storedIdUsed);
    UserInfo identified = *userInfo.value();
    identified.userId = QStringLiteral("u");
    userInfo.setState(identified);
    drainEvents();
    if (storedIdUsed) {
      QTRY_COMPARE(store->values.value(QStringLiteral("userInfo"))["userId"], Json("u"));
      QVERIFY(logs->errors().isEmpty());
    } else {
      // After two failed reads, even a real change writes nothing, the stored JSON stays as it
      // was, and one error names the read failure.
      QCOMPARE(store->writeCount(QStringLiteral("userInfo")), 0);
      QCOMPARE(store->values.value(QStringLiteral("userInfo")), stored);
      QCOMPARE(logs->errors(), QStringList{"An internal error occurred: Error loading storage: "
                                           "Cannot read userInfo: input/output error"});
    }
  }

  // The file store tells a file it cannot read from one whose content is not valid.
  void fileThatWillNotOpenIsAReadError() {
    QTemporaryDir dir;
    StoreImpl store(dir.path());
    // A directory at the file's path exists but cannot be read as a file, so the store must throw
    // StoreReadError rather than return nothing or bad content.
    QVERIFY(QDir().mkpath(store.fileFor(QStringLiteral("userInfo"))));
    const auto outcome = runTask(store.getPersisted(QStringLiteral("userInfo")));
    QVERIFY(outcome.finished);
    QVERIFY(outcome.errorAs<StoreReadError>());
  }

  void writesAreCoalescedAndEndWithTheNewest() {
    auto store = std::make_shared<MemoryStore>();
    StateFixture fixture(store);
    fixture.start();
    QTRY_VERIFY(fixture.state.isReady());
    // Lets the first-start write finish so that it is already counted in before.
    drainEvents();
    const int before = store->writeCount(QStringLiteral("userInfo"));
    UserInfoState& slice = fixture.state.userInfo();
    // All five setState calls happen in one turn without yielding; only "user-4" must land,
    // through exactly one write.
    for (int i = 0; i < 5; ++i) {
      UserInfo info = *slice.value();
      info.userId = QStringLiteral("user-%1").arg(i);
      slice.setState(info);
    }
    QTRY_COMPARE(store->values.value(QStringLiteral("userInfo"))["userId"], Json("user-4"));
    drainEvents();
    QCOMPARE(store->writeCount(QStringLiteral("userInfo")) - before, 1);
  }

  void aRestartRewritesOnlyWhatChanges() {
    auto store = std::make_shared<MemoryStore>();
    {
      StateFixture first(store);
      first.start();
      QTRY_VERIFY(first.state.isReady());
      drainEvents();
    }
    // One write per slice on the first start.
    QCOMPARE(store->writes.size(), 4);
    store->writes.clear();
    StateFixture second(store);
    second.start();
    QTRY_VERIFY(second.state.isReady());
    drainEvents();
    // Loaded values equal what is stored, so the second start writes nothing.
    QCOMPARE(store->writes, QStringList());
    UserInfo same = *second.state.userInfo().value();
    // Setting an equal value writes nothing; only the changed userId below causes a write, of
    // userInfo alone.
    second.state.userInfo().setState(same);
    drainEvents();
    QCOMPARE(store->writes, QStringList());
    UserInfo changed = same;
    changed.userId = QStringLiteral("u");
    second.state.userInfo().setState(changed);
    QTRY_COMPARE(store->writes, QStringList{QStringLiteral("userInfo")});
  }

  void shorterValueReplacesTheWholeFile() {
    QTemporaryDir dir;
    auto store = std::make_shared<StoreImpl>(dir.path());
    StateFixture fixture(store);
    fixture.start();
    QTRY_VERIFY(fixture.state.isReady());
    UserInfo longer = *fixture.state.userInfo().value();
    // 500 characters make this file far longer than the later record.
    longer.userId = QString(500, QLatin1Char('x'));
    fixture.state.userInfo().setState(longer);
    QTRY_VERIFY(fileText(store->fileFor(QStringLiteral("userInfo"))).contains("xxxx"));
    UserInfo shorter;
    shorter.anonymousId = QStringLiteral("a");
    fixture.state.userInfo().setState(shorter);
    // The exact match shows no tail of the longer content is left after the shorter write.
    QTRY_COMPARE(fileText(store->fileFor(QStringLiteral("userInfo"))),
                 QByteArray(R"({"anonymousId":"a"})"));
  }

  void earlyReadersWaitForTheLoadedValue() {
    LogCapture logs;
    StateFixture fixture(std::make_shared<MemoryStore>());
    // Keeps the context slice from finishing its load, so readers must wait.
    fixture.holdContext = true;
    fixture.start();
    std::vector<std::shared_ptr<Context>> read;
    // The coroutine runs until state() suspends, then appends the loaded value; the returned task
    // is dropped.
    auto reader = [](ContextState& slice,
                     std::vector<std::shared_ptr<Context>>& out) -> QCoro::Task<> {
      QCoro::Task<std::shared_ptr<Context>> reading = slice.state();
      std::shared_ptr<Context> value = co_await std::move(reading);
      out.push_back(std::move(value));
    };
    reader(fixture.state.context(), read);
    reader(fixture.state.context(), read);
    drainEvents();
    // Both readers are still suspended while the context is held.
    QVERIFY(read.empty());
    QVERIFY(!fixture.state.isReady());
    fixture.state.context().setState(Context{});  // before ready: warned, then replaced by the load
    QCOMPARE(logs->warnings(),
             QStringList{"Setting state when not ready can lead to unexpected results. "
                         "Await the ready future for safety."});
    fixture.contextGate.complete();
    // Both readers get the same shared_ptr, not just equal values, and it holds the loaded
    // context, not the Context{} set before ready.
    QTRY_COMPARE(read.size(), std::size_t(2));
    QCOMPARE(read[0], read[1]);
    QCOMPARE(*read[0], sampleContext());
    QTRY_VERIFY(fixture.state.isReady());
  }

  void failedWritesAreReportedAndRetriedOnTheNextChange() {
    LogCapture logs;
    auto store = std::make_shared<MemoryStore>();
    store->failWrites = true;
    StateFixture fixture(store);
    fixture.start();
    QTRY_VERIFY(fixture.state.isReady());
    // With writes failing, the retry check below shows the next change is written once writes work
    // again.
    QTRY_COMPARE(logs->errors().size(), 4);  // the first write of each slice
    QCOMPARE(logs->errors()[0], QStringLiteral("An internal error occurred: disk full"));
    store->failWrites = false;
    UserInfo info = *fixture.state.userInfo().value();
    info.userId = QStringLiteral("u");
    fixture.state.userInfo().setState(info);
    QTRY_COMPARE(store->values.value(QStringLiteral("userInfo"))["userId"], Json("u"));
  }

  void noDocumentsDirectoryStillGetsReady() {
    LogCapture logs;
    // An empty documents directory: every read and write fails, yet the slices still come up with
    // a new anonymousId.
    StateFixture fixture(std::make_shared<StoreImpl>(QString()));
    fixture.start();
    QTRY_VERIFY(fixture.state.isReady());
    QCOMPARE(fixture.state.userInfo().value()->anonymousId.size(), 36);
    QTRY_COMPARE(logs->errors().size(), 8);  // four failed reads, four failed writes
    QVERIFY(logs->errors().contains(
        "An internal error occurred: Error loading storage: PlatformNotSupportedError"));
  }
};

KESTRIX_CORE_TEST(TestPersistedState)

}  // namespace tst_persisted_state

#include "tst_persisted_state.moc"
