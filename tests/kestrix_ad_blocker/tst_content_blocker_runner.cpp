/*
 * Runs the built runner program as a child process with XDG_DATA_HOME pointed into a temporary
 * directory. Each case checks the exit code, the bytes written to standard output, which are the
 * rules handed over, and the single log line on standard error. The data rows cover the default
 * and overridden data directory and app group, the fallback bundled with the program, an empty
 * bundle via --bundle-dir, and a shared path that is a directory. One more test sends standard
 * output to /dev/full to exercise the failed-write exit code.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

#include "runner/test_paths.h"
#include "runner/test_registry.h"

namespace tst_content_blocker_runner {

namespace {

// The default group comes from the build, so the default container is
// xdg/kestrix/group-containers/<group> under the test directory.
const QString defaultGroup = QStringLiteral(KESTRIX_AD_BLOCKER_APP_GROUP);
const QByteArray sharedRules = R"([{"trigger":{"url-filter":"shared"},"action":{"type":"block"}}])";

// Returns an empty array when the file cannot be opened; init rejects that, so the rows that
// expect the bundled rules never compare against empty bytes.
QByteArray bundledRules() {
  QFile file(kestrix::test_runner::pathFromTests(KESTRIX_AD_BLOCKER_FALLBACK_LIST));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents) {
  // Creates the parent directories first, because the shared file sits several levels below the
  // test directory.
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(contents), contents.size());
}

}  // namespace

// Runs the extension's program as the browser's service would and reads what it hands over.
class TstContentBlockerRunner : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    // The host's data directory by default: "kestrix" under the user's data directory.
    xdgDataHome_ = dir_.filePath(QStringLiteral("xdg"));
    // Passed with --bundle-dir so the runner finds no fallback; it survives cleanup, and mkpath
    // accepts a directory that already exists.
    QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("empty-bundle"))));
    QVERIFY(!bundledRules().isEmpty());
  }
  void cleanup() { QVERIFY(QDir(xdgDataHome_).removeRecursively()); }

  void servesRules_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sharedFile");  // relative to the test directory; empty: none
    QTest::addColumn<bool>("sharedIsDirectory");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("logLine");  // %1: the shared file's URL

    const QString inDefaultContainer =
        QStringLiteral("xdg/kestrix/group-containers/%1/adBlockList.json").arg(defaultGroup);
    const QString success = QStringLiteral("AdBlocker extension: success");
    const QStringList noBundle{QStringLiteral("--bundle-dir"),
                               dir_.filePath(QStringLiteral("empty-bundle"))};

    QTest::newRow("shared list") << QStringList() << inDefaultContainer << false << 0 << sharedRules
                                 << success;
    QTest::newRow("bundled fallback")
        << QStringList() << QString() << false << 0 << bundledRules() << success;
    QTest::newRow("other data dir and group")
        << QStringList{QStringLiteral("--data-dir"), dir_.filePath(QStringLiteral("xdg/elsewhere")),
                       QStringLiteral("--app-group"), QStringLiteral("group.other")}
        << QStringLiteral("xdg/elsewhere/group-containers/group.other/adBlockList.json") << false
        << 0 << sharedRules << success;
    // The file lies in the default group's container while the runner is asked for group.other, so
    // it ignores that file and serves the bundled list.
    QTest::newRow("shared list in another group is not served")
        << QStringList{QStringLiteral("--app-group"), QStringLiteral("group.other")}
        << inDefaultContainer << false << 0 << bundledRules() << success;
    // Exit code 10 means no rules and 11 means an unreadable shared file; standard output stays
    // empty in both cases.
    QTest::newRow("no rules") << noBundle << QString() << false << 10 << QByteArray()
                              << QStringLiteral(
                                     "AdBlocker extension: no rules found (app group or bundle)");
    QTest::newRow("unreadable shared file")
        << QStringList() << inDefaultContainer << true << 11 << QByteArray()
        << QStringLiteral("AdBlocker extension: can't init item provider with %1");
  }
  void servesRules() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, sharedFile);
    QFETCH(bool, sharedIsDirectory);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QString, logLine);

    const QString sharedPath = dir_.filePath(sharedFile);
    if (sharedIsDirectory)
      QVERIFY(QDir().mkpath(sharedPath));
    else if (!sharedFile.isEmpty())
      writeFile(sharedPath, sharedRules);

    QProcess runner;
    runner.setProcessEnvironment(runnerEnvironment());
    runner.start(kestrix::test_runner::pathFromTests(KESTRIX_AD_BLOCKER_RUNNER), arguments);
    // Waits up to 30 seconds; a runner that hangs fails the row instead of blocking the suite.
    QVERIFY(runner.waitForFinished(30000));
    QCOMPARE(runner.exitStatus(), QProcess::NormalExit);
    QCOMPARE(runner.exitCode(), exitCode);
    QCOMPARE(runner.readAllStandardOutput(), output);
    // Empty parts are skipped, so a trailing newline does not count, and exactly one log line is
    // expected.
    const QStringList log = QString::fromUtf8(runner.readAllStandardError())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString expectedLine = logLine.contains(QLatin1String("%1"))
                                     ? logLine.arg(QUrl::fromLocalFile(sharedPath).toString())
                                     : logLine;
    QCOMPARE(log, QStringList{expectedLine});
  }

  void failsWhenTheRulesCannotBeWritten() {
    // Writing to /dev/full always fails because the device reports no space left.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("needs /dev/full");
    QProcess runner;
    runner.setProcessEnvironment(runnerEnvironment());
    runner.setStandardOutputFile(QStringLiteral("/dev/full"));
    // With no arguments and no shared file under xdg, the runner serves the bundled list, and its
    // write fails with exit code 3.
    runner.start(kestrix::test_runner::pathFromTests(KESTRIX_AD_BLOCKER_RUNNER));
    QVERIFY(runner.waitForFinished(30000));
    QCOMPARE(runner.exitCode(), 3);
    // The browser never took the rules, so there is no success line.
    QCOMPARE(runner.readAllStandardError(), QByteArray());
  }

 private:
  // The user's data directory in the test's directory; log lines on standard error.
  QProcessEnvironment runnerEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome_);
    // Makes Qt send log messages to standard error, where readAllStandardError can collect them.
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    return environment;
  }

  QTemporaryDir dir_;
  QString xdgDataHome_;
};

KESTRIX_CORE_TEST(TstContentBlockerRunner)

}  // namespace tst_content_blocker_runner

#include "tst_content_blocker_runner.moc"
