/*
 * Tests LocalCrashReporter, which appends each captured crash event as one JSON line to a file in
 * a directory it creates on start. Each line carries the event's tags, breadcrumbs and a timestamp
 * from an injected FakeClock. init gives every test a fresh temporary directory and a nested path
 * inside it that start must create. The tests cover calls dropped before start, the line format
 * and owner-only permissions, start clearing the scope, the breadcrumb cap, a write that fails
 * under a file-size limit or against a folder in the file's place, and start failing when its
 * directory cannot be made.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

#include "platform/async/fake_clock.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/storage/await_task.h"
#include "platform/support/file_size_limit.h"
#include "runner/test_registry.h"

namespace tst_local_crash_reporter {

using namespace kestrix::platform;
using kestrix::testing::FileSizeLimit;

namespace {

// Reads a JSON-lines file. It returns an empty list if the file cannot be opened or if any
// non-blank line is not a JSON object, so one corrupt line fails every size check.
QList<QJsonObject> readLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<QJsonObject> lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    // Skips the empty piece that the trailing newline of the last event leaves after split.
    if (line.isEmpty()) continue;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return {};
    lines.append(document.object());
  }
  return lines;
}

}  // namespace

class TestLocalCrashReporter : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    // This path does not exist yet, so start must create both levels.
    directory_ = dir_->filePath(QStringLiteral("support/app"));
  }

  void dropsEverythingUntilStarted() {
    LocalCrashReporter reporter(directory_, clock_);
    reporter.setTag("sessionId", "s");
    QCoro::waitFor(reporter.addBreadcrumb(QStringLiteral("early")));
    // Before start, captureException answers 32 zeros and writes nothing.
    QCOMPARE(QCoro::waitFor(reporter.captureException({"E", "m"})), QString(32, '0'));
    QVERIFY(!reporter.isStarted());
    QVERIFY(!QFile::exists(reporter.filePath()));
  }

  void writesOneJsonLinePerEvent() {
    LocalCrashReporter reporter(directory_, clock_);
    QCoro::waitFor(reporter.start({"https://key@example.test/1"}));
    QVERIFY(reporter.isStarted());
    // Masking with 0x0077 keeps only the group and other bits, which must all be zero, so only the
    // owner may use the directory.
    QCOMPARE(QFile::permissions(directory_) & 0x0077, QFileDevice::Permissions());
    reporter.setTag("sessionId", "session-1");
    reporter.setTag("eventName", "global");
    QCoro::waitFor(reporter.addBreadcrumb(QStringLiteral("first")));
    // A breadcrumb with no text is still kept, but it is written without a message key, as the
    // crumbs check below shows.
    QCoro::waitFor(reporter.addBreadcrumb(std::nullopt));

    CrashEvent event{"std::runtime_error", "line one\nline two", "#0 main", {{"eventName", "Boom"}},
                     {{"eventName", "Boom"}}};
    const QString firstId = QCoro::waitFor(reporter.captureException(event));
    // The clock moves only after the first capture, so the first timestamp is the FakeClock's
    // starting time.
    clock_.advance(std::chrono::seconds(5));
    const QString secondId = QCoro::waitFor(reporter.captureException({"E2", "second"}));

    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(firstId).hasMatch());
    QVERIFY(firstId != secondId);
    // In the 32-digit form without dashes, index 12 holds the UUID version digit.
    QCOMPARE(firstId.at(12), QLatin1Char('4'));  // version-4 UUID

    const QList<QJsonObject> lines = readLines(reporter.filePath());
    QCOMPARE(lines.size(), 2);
    const QJsonObject& first = lines[0];
    QCOMPARE(first["eventId"].toString(), firstId);
    QCOMPARE(first["errorType"].toString(), "std::runtime_error");
    QCOMPARE(first["message"].toString(), "line one\nline two");
    QCOMPARE(first["stackTrace"].toString(), "#0 main");
    QCOMPARE(QDateTime::fromString(first["timestamp"].toString(), Qt::ISODateWithMs),
             QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    // The event's own tag wins over the global one of the same name.
    QCOMPARE(first["tags"].toObject(),
             (QJsonObject{{"sessionId", "session-1"}, {"eventName", "Boom"}}));
    QCOMPARE(first["hint"].toObject(), (QJsonObject{{"eventName", "Boom"}}));
    const QJsonArray crumbs = first["breadcrumbs"].toArray();
    QCOMPARE(crumbs.size(), 2);
    QCOMPARE(crumbs[0].toObject()["message"].toString(), "first");
    QVERIFY(!crumbs[1].toObject().contains("message"));

    QCOMPARE(lines[1]["eventId"].toString(), secondId);
    // The second event has no eventName tag of its own, so the global one shows.
    QCOMPARE(lines[1]["tags"].toObject()["eventName"].toString(), "global");

    QCOMPARE(QFile::permissions(reporter.filePath()) & 0x0077, QFileDevice::Permissions());
  }

  void startBeginsAFreshScope() {
    LocalCrashReporter reporter(directory_, clock_);
    QCoro::waitFor(reporter.start({}));
    reporter.setTag("sessionId", "old");
    QCoro::waitFor(reporter.addBreadcrumb(QStringLiteral("old")));
    // The second start drops the tag and breadcrumb set after the first one.
    QCoro::waitFor(reporter.start({}));
    QCoro::waitFor(reporter.captureException({"E", "m"}));

    const QList<QJsonObject> lines = readLines(reporter.filePath());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0]["tags"].toObject().isEmpty());
    QVERIFY(lines[0]["breadcrumbs"].toArray().isEmpty());
  }

  void keepsTheLatestBreadcrumbs() {
    LocalCrashReporter reporter(directory_, clock_);
    QCoro::waitFor(reporter.start({}));
    // Adds kMaxBreadcrumbs+5 crumbs numbered from 0. The oldest five, 0 to 4, are dropped, so the
    // first one kept is "5".
    for (int i = 0; i < LocalCrashReporter::kMaxBreadcrumbs + 5; ++i) {
      QCoro::waitFor(reporter.addBreadcrumb(QString::number(i)));
    }
    QCoro::waitFor(reporter.captureException({"E", "m"}));
    const QJsonArray crumbs = readLines(reporter.filePath()).value(0)["breadcrumbs"].toArray();
    QCOMPARE(crumbs.size(), LocalCrashReporter::kMaxBreadcrumbs);
    QCOMPARE(crumbs.first().toObject()["message"].toString(), "5");
  }

  // A line that cannot be kept fails nothing: the event's identifier is answered, the file
  // stays as it was, and one warning keeps why and what was reported, capped as outside text.
  void aLineThatCannotBeKeptIsLogged_data() {
    QTest::addColumn<bool>("fullDisk");  // else a folder stands where the file would
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("why");  // %1: the file's path
    QTest::addColumn<QString>("reported");
    QTest::newRow("full disk") << true << "line one\nline two" << "Cannot write %1: File too large"
                               << "E: line one\nline two";
    QTest::newRow("file cannot be opened") << false << "" << "Cannot open %1: Is a directory" << "E";
    // "E: " plus 600 characters makes 603. The report keeps the first 500, "E: " and 497 x's, then
    // appends "... (603 characters)".
    QTest::newRow("long text") << true << QString(600, u'x') << "Cannot write %1: File too large"
                               << "E: " + QString(497, u'x') + "... (603 characters)";
  }

  void aLineThatCannotBeKeptIsLogged() {
    QFETCH(bool, fullDisk);
    QFETCH(QString, message);
    QFETCH(QString, why);
    QFETCH(QString, reported);
    LocalCrashReporter reporter(directory_, clock_);
    QCoro::waitFor(reporter.start({}));
    if (fullDisk) QCoro::waitFor(reporter.captureException({"E", "kept"}));
    else QVERIFY(QDir(directory_).mkdir(LocalCrashReporter::fileName()));
    const qint64 sizeBefore = QFileInfo(reporter.filePath()).size();

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Crash event [0-9a-f]{32} not kept: " +
                                            QRegularExpression::escape(why.arg(reporter.filePath()) +
                                                                       " - reported: " + reported) + "$"));
    QString id;
    {
      // The FileSizeLimit caps file size at the current size only for this block, so writing one
      // more byte fails, and the cap ends when the block does.
      std::optional<FileSizeLimit> full;
      if (fullDisk) full.emplace(rlim_t(sizeBefore));
      id = kestrix::platform::test::awaitTask(reporter.captureException({"E", message}));
    }
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch());
    // Even when its line cannot be kept, the event gets a real identifier, not the empty one.
    QVERIFY(id != CrashReporter::emptyEventId());
    QCOMPARE(QFileInfo(reporter.filePath()).size(), sizeBefore);
  }

  void startFailsWhenTheDirectoryCannotBeMade() {
    // A plain file where a parent directory must go, so creating "file/sub" fails.
    QFile blocker(dir_->filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocalCrashReporter reporter(dir_->filePath("file/sub"), clock_);
    bool failed = false;
    // The coroutine catches the runtime_error from start so the test can check it after waitFor
    // returns.
    QCoro::waitFor([&]() -> QCoro::Task<> {
      try {
        co_await reporter.start({});
      } catch (const std::runtime_error&) {
        failed = true;
      }
    }());
    QVERIFY(failed);
    QVERIFY(!reporter.isStarted());
  }

 private:
  // Held in an optional so init can replace it each test. The replaced QTemporaryDir is destroyed
  // at that point.
  std::optional<QTemporaryDir> dir_;
  QString directory_;
  FakeClock clock_;
};

KESTRIX_CORE_TEST(TestLocalCrashReporter)

}  // namespace tst_local_crash_reporter

#include "tst_local_crash_reporter.moc"
