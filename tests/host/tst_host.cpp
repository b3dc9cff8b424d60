#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the Linux host as a user would, offscreen.
class TestHost : public QObject {
  Q_OBJECT

  struct Run {
    int exitCode = -1;
    QString errors;
  };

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
