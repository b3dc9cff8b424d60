#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QTest>

// Runs the Linux host as a user would, offscreen.
class TestHost : public QObject {
  Q_OBJECT

  struct Run {
    int exitCode = -1;
    QString errors;
  };

  // Sends one control command and answers the host's reply.
  static QJsonObject askHost(QLocalSocket& control, const QByteArray& line) {
    control.write(line + '\n');
    control.waitForBytesWritten();
    while (!control.canReadLine() && control.waitForReadyRead(10000)) {
    }
    return QJsonDocument::fromJson(control.readLine()).object();
  }

  // Starts the host offscreen with its control socket in `dir` and connects to it.
  static void startDriven(QProcess& host, QLocalSocket& control, const QTemporaryDir& dir) {
    const QString socketPath = dir.filePath("control.sock");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(KESTRIX_HOST_PATH, {"--data-dir", dir.filePath("device"), "--control", socketPath});
    QTRY_VERIFY_WITH_TIMEOUT((control.connectToServer(socketPath), control.waitForConnected(100)), 30000);
  }

  // The visible items as JSON text.
  static QByteArray itemsText(QLocalSocket& control) {
    return QJsonDocument(askHost(control, "items").value("result").toArray()).toJson();
  }

  static Run runHost(const QString& dataDir) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(KESTRIX_HOST_PATH, {"--data-dir", dataDir, "--quit-after-start"});
    if (!host.waitForFinished(60000)) {
      host.kill();
      host.waitForFinished();
    }
    return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
            QString::fromUtf8(host.readAllStandardError())};
  }

 private slots:
  void startsTheAppAndShowsItsFirstScreen() {
    QTemporaryDir dir;
    const Run run = runHost(dir.filePath("device"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath("device/application-support/hydrated_box.box")));
    QVERIFY2(!run.errors.contains("without showing a window"), qPrintable(run.errors));
  }

  void controlInterfaceDrivesTheDeviceAndTheScreen() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    auto ask = [&control](const QByteArray& line) { return askHost(control, line); };
    // The first screen is up once the sign-in screen is listed.
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("LoginRootPage"), 30000);
    QCOMPARE(ask("lock").value("ok").toBool(), true);
    QCOMPARE(ask("unlock").value("ok").toBool(), true);
    const QString shot = dir.filePath("screen.png");
    QCOMPARE(ask("screenshot " + shot.toUtf8()).value("ok").toBool(), true);
    QVERIFY(QFile::exists(shot));
    const QJsonObject unknown = ask("fly away");
    QCOMPARE(unknown.value("ok").toBool(), false);
    QVERIFY(unknown.value("error").toString().startsWith("Unknown command 'fly'. Commands: "));
    const QJsonObject missing = ask("tap");
    QCOMPARE(missing.value("ok").toBool(), false);
    QVERIFY(missing.value("error").toString().contains("Usage: tap <objectName>"));
    QCOMPARE(ask("tap nothingNamedSo").value("ok").toBool(), false);
    const QJsonObject noUniversalLink = ask("universal-link");
    QCOMPARE(noUniversalLink.value("ok").toBool(), false);
    QVERIFY(noUniversalLink.value("error").toString().contains("Usage: universal-link <url>"));
    QTRY_VERIFY_WITH_TIMEOUT(ask("universal-link https://kestrix.app/offer?code=1#top").value("ok").toBool(), 10000);
    QCOMPARE(ask("quit").value("ok").toBool(), true);
    QVERIFY(host.waitForFinished(30000));
    QCOMPARE(host.exitCode(), 0);
    // Every event goes through the analytics pipeline, which logs it.
    const QString log = QString::fromUtf8(host.readAllStandardError());
    QVERIFY2(log.contains("analytics: UniversalLinkHandled {\"uri\":\"https://kestrix.app/offer\"}"), qPrintable(log));
    QVERIFY2(log.contains("analytics: DisplaySettings {\"displayWidth\":390,\"displayHeight\":844"), qPrintable(log));
  }

  void aUserSignsUpAgainstTheLocalServices() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    auto ask = [&control](const QByteArray& line) { return askHost(control, line).value("ok").toBool(); };
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("LoginRootPage"), 30000);

    // Signing in with an address that has no account says so.
    QVERIFY(ask("tap loginEmailField") && ask("type nobody@example.com"));
    QVERIFY(ask("tap loginPasswordField") && ask("type Secret123"));
    QVERIFY(!itemsText(control).contains("Secret123"));
    QVERIFY(ask("tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("find your account"), 10000);

    // Signing up instead opens the signed-in screens.
    QVERIFY(ask("tap loginSwitchModeButton"));
    QVERIFY(ask("tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("ActivationFlowPage"), 10000);

    QVERIFY(ask("quit"));
    QVERIFY(host.waitForFinished(30000));
    QCOMPARE(host.exitCode(), 0);
    QVERIFY(QString::fromUtf8(host.readAllStandardError()).contains("analytics: SignUpSuccess"));
  }

  // The address a user signs up with reaches none of the host's output, debug lines included.
  void theSignUpAddressStaysOutOfTheOutput() {
    const QByteArray address = "sentinel.q7x@example.com";
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    // Into files, so the host never blocks on a full pipe while the test waits on it.
    host.setStandardOutputFile(dir.filePath("stdout.txt"));
    host.setStandardErrorFile(dir.filePath("stderr.txt"));
    qputenv("QT_LOGGING_RULES", "*.debug=true;qt.*.debug=false");
    startDriven(host, control, dir);
    qunsetenv("QT_LOGGING_RULES");
    auto ask = [&control](const QByteArray& line) { return askHost(control, line).value("ok").toBool(); };
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("LoginRootPage"), 30000);

    QVERIFY(ask("tap loginSwitchModeButton"));
    QVERIFY(ask("tap loginEmailField") && ask("type " + address));
    QVERIFY(ask("tap loginPasswordField") && ask("type Secret123"));
    QVERIFY(ask("tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("ActivationFlowPage"), 10000);
    QVERIFY(ask("quit"));
    QVERIFY(host.waitForFinished(30000));

    QByteArray output;
    for (const char* name : {"stdout.txt", "stderr.txt"}) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      output += file.readAll();
    }
    QVERIFY2(output.contains("analytics: SignUpSuccess"), "the sign-up did not run");
    // The user check ran and was logged, with the address segment redacted.
    QVERIFY(output.contains("/account/users/exist/<redacted>"));
    // The local part alone: it shows in every form of the address, plain or percent-encoded.
    const qsizetype at = output.indexOf("sentinel.q7x");
    QVERIFY2(at < 0, output.mid(qMax<qsizetype>(0, at - 200), 400).constData());
  }

  void quitsCleanlyWhileTheAppIsStarting() {
    for (int round = 0; round < 3; ++round) {
      QTemporaryDir dir;
      QProcess host;
      QLocalSocket control;
      startDriven(host, control, dir);
      QVERIFY(askHost(control, "quit").value("ok").toBool());
      QVERIFY(host.waitForFinished(30000));
      QCOMPARE(host.exitStatus(), QProcess::NormalExit);
      QCOMPARE(host.exitCode(), 0);
    }
  }

  void saysWhyWhenTheAppShowsNoWindow() {
    QTemporaryDir dir;
    const QString notADirectory = dir.filePath("device");
    QFile file(notADirectory);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const Run run = runHost(notADirectory);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("The App finished start-up without showing a window"), qPrintable(run.errors));
  }
};

QTEST_GUILESS_MAIN(TestHost)
#include "tst_host.moc"
