#include <QDeadlineTimer>
#include <algorithm>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/support/file_size_limit.h"
#include "platform/support/permissive_umask.h"
#include "readme_table.h"
#include "runner/test_paths.h"
#include "runner/test_registry.h"
#include "shared_ui/fields/digit_system_rows.h"

namespace tst_host {

// Runs the Linux host as a user would, offscreen.
class TestHost : public QObject {
  Q_OBJECT

  // The hosts run under umask 000, the most permissive a user may set: every file and folder
  // they make has to set its own mode.
  const kestrix::testing::PermissiveUmask permissiveUmask_;

  struct Run {
    int exitCode = -1;
    QString errors;
    QString output;
  };

  // Sends one control command and answers the host's reply.
  static QJsonObject askHost(QLocalSocket& control, const QByteArray& line) {
    control.write(line + '\n');
    control.waitForBytesWritten();
    while (!control.canReadLine() && control.waitForReadyRead(10000)) {
    }
    return QJsonDocument::fromJson(control.readLine()).object();
  }

  // The host executable, which the build names relative to this one.
  static QString hostPath() { return kestrix::test_runner::pathFromTests(KESTRIX_HOST_PATH); }

  // Starts the host offscreen with its control socket in `dir` and connects to it.
  static void startDriven(QProcess& host, QLocalSocket& control, const QTemporaryDir& dir,
                          const QStringList& options = {}) {
    const QString socketPath = dir.filePath("control.sock");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(hostPath(), QStringList{"--data-dir", dir.filePath("device"), "--control", socketPath} + options);
    // A host that cannot start ends at once: the test's next step says why.
    QTRY_VERIFY_WITH_TIMEOUT(host.state() == QProcess::NotRunning ||
                                 (control.connectToServer(socketPath), control.waitForConnected(100)),
                             30000);
  }

  // Starts the host as startDriven() does and waits for the sign-in screen.
  static void startAtSignIn(QProcess& host, QLocalSocket& control, const QTemporaryDir& dir,
                            const QStringList& options = {}) {
    startDriven(host, control, dir, options);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("LoginRootPage"), 30000);
  }

  // The visible items as JSON text.
  static QByteArray itemsText(QLocalSocket& control) {
    return QJsonDocument(askHost(control, "items").value("result").toArray()).toJson();
  }

  // The text the first visible item named `objectName` shows; empty when none is shown.
  static QString textOf(QLocalSocket& control, const char* objectName) {
    for (const QJsonValue item : askHost(control, "items").value("result").toArray()) {
      if (item.toObject().value("objectName").toString() == QLatin1String(objectName)) {
        return item.toObject().value("text").toString();
      }
    }
    return QString();
  }

  // The page on top: the last shown item named "...Page", in painting order. After a
  // restart signed out, the pages of the signed-in route still show under the sign-in
  // pages until those have faded in, so a page counts as reached only on top.
  static QString topPage(QLocalSocket& control) {
    QString top;
    for (const QJsonValue item : askHost(control, "items").value("result").toArray()) {
      const QString name = item.toObject().value("objectName").toString();
      if (name.endsWith(QLatin1String("Page"))) top = name;
    }
    return top;
  }

  // Sends one command and answers whether it succeeded. A tap on an item that is still
  // moving into the window (a sheet sliding in) is refused while it lies outside; it is
  // tried again until the item has arrived.
  static bool ask(QLocalSocket& control, const QByteArray& line) {
    QDeadlineTimer deadline(10000);
    for (;;) {
      const QJsonObject answer = askHost(control, line);
      const bool arriving = line.startsWith("tap ") && answer.value("error").toString().contains("lies outside the window");
      if (!arriving || deadline.hasExpired()) {
        if (!answer.value("ok").toBool()) qWarning("%s: %s", line.left(80).constData(), qPrintable(answer.value("error").toString()));
        return answer.value("ok").toBool();
      }
      QTest::qWait(50);
    }
  }

  // What the host has written to stderr so far; kept on the process, so reads add up.
  static QString hostLog(QProcess& host) {
    const QString log = host.property("log").toString() + QString::fromUtf8(host.readAllStandardError());
    host.setProperty("log", log);
    return log;
  }

  // The codes the local account service has logged ("Sign-in" or "Password-reset"), oldest first.
  static QStringList loggedCodes(QProcess& host, const char* kind) {
    QStringList codes;
    auto matches = QRegularExpression(QString::fromLatin1(kind) + QStringLiteral(" code: (\\d{4})")).globalMatch(hostLog(host));
    while (matches.hasNext()) codes.append(matches.next().captured(1));
    return codes;
  }

  // Submits `email` (empty: the address already typed) on the first page of the sign-in
  // flow and types the e-mailed code, which the local account service writes to the log, in
  // the digit system whose zero is `zero` (inDigitSystem).
  static void enterByCode(QProcess& host, QLocalSocket& control, const QByteArray& email, char16_t zero = u'0') {
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
    const qsizetype before = loggedCodes(host, "Sign-in").size();
    if (!email.isEmpty()) QVERIFY(ask(control, "tap loginEmailField") && ask(control, "type " + email));
    QVERIFY(ask(control, "tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginCodePage\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(loggedCodes(host, "Sign-in").size() > before, 10000);
    QVERIFY(ask(control, "tap codeBox0") && ask(control, "type " + inDigitSystem(loggedCodes(host, "Sign-in").last(), zero).toUtf8()));
  }

  // The last sign-in code written to the log file `path`.
  static QString readCode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString code;
    auto matches = QRegularExpression(QStringLiteral("Sign-in code: (\\d{4})")).globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext()) code = matches.next().captured(1);
    return code;
  }

  // Makes a new account for the address at the local backend (the sign-up page is reached
  // through the onboarding), signs in by code, waits for the activation walkthrough and goes
  // through it to its ready page.
  static void signUpByCode(QProcess& host, QLocalSocket& control, const QByteArray& email) {
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
    QVERIFY(ask(control, "account " + email));
    enterByCode(host, control, email);
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 10000);
    walkToTheReadyPage(control);
  }

  // From the walkthrough's first page (a profile without concerns) to its ready page:
  // "Let's start", "Next" on the threats page, then "Next" on each of the seven feature pages.
  static void walkToTheReadyPage(QLocalSocket& control) {
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"activationFirstButton\""), 10000);
    QVERIFY(ask(control, "tap activationFirstButton"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("SecondPage"), 10000);
    QVERIFY(ask(control, "tap activationSecondNext"));
    for (int feature = 0; feature < 7; ++feature) {
      const QByteArray next = "activationThirdNext" + QByteArray::number(feature);
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"" + next + "\""), 10000);
      QVERIFY(ask(control, "tap " + next));
    }
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ReadyToStartPage"), 10000);
  }

  // "Next" on each of the six feature cards that end the first-run flows before the sign-up.
  static void goThroughTheFeatureCards(QLocalSocket& control) {
    for (int card = 0; card < 6; ++card) {
      const QByteArray next = "inAppFeatureNext" + QByteArray::number(card);
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"" + next + "\""), 20000);
      QVERIFY(ask(control, "tap " + next));
    }
  }

  // Starts the first scan on the walkthrough's ready page and waits for the dashboard, which
  // follows the scanning page's timed steps, to have faded in (the walkthrough's pages go
  // once it has).
  static void startTheFirstScan(QLocalSocket& control) {
    QVERIFY(ask(control, "tap activationStartScanButton"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"ReadyToStartPage\""), 10000);
  }

  // The alarm's announcement opens once per installation, a second after the dashboard's
  // first frame, over the tiles: steps that go on to touch the dashboard close it first. The
  // alarm's tile in row 2 puts the tiles of the rows below under the bottom bar, so steps
  // tapping those scroll the list to its end first.
  static void passTheAlarmAnnouncement(QLocalSocket& control) {
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    if (!QTest::qWaitFor([&control] { return itemsText(control).contains("\"theftAlarmAnnouncementGotIt\""); }, 3000)) {
      return;
    }
    QVERIFY(ask(control, "tap theftAlarmAnnouncementGotIt"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"theftAlarmAnnouncement\""), 10000);
  }

  // From the dashboard: the Settings tab's log-out, confirmed.
  static void logOutOnTheSettingsTab(QLocalSocket& control) {
    QVERIFY(ask(control, "tap bottomBarSettings"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"settingsRow_settingsLogOutRow\""), 10000);
    QVERIFY(ask(control, "tap settingsRow_settingsLogOutRow"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"logOutPopup\""), 10000);
    QVERIFY(ask(control, "tap settingsAlertConfirm"));
  }

  // Signs up by code, starts the first scan and closes the alarm's announcement: the
  // dashboard, ready for touch.
  static void signUpToTheDashboard(QProcess& host, QLocalSocket& control, const QByteArray& email) {
    signUpByCode(host, control, email);
    startTheFirstScan(control);
    passTheAlarmAnnouncement(control);
  }

  // Signs up, taps the hidden-camera detector's dashboard tile and goes through its tutorial
  // to "Got it".
  static void walkIntoTheCameraDetector(QProcess& host, QLocalSocket& control) {
    signUpToTheDashboard(host, control, "ezra@example.com");
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spyCamScan\""), 10000);
    QVERIFY(ask(control, "scroll dashboardList"));
    QVERIFY(ask(control, "tap spyCamScan"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spyCamTutorialHowItWorks\""), 10000);
    QVERIFY(ask(control, "tap spyCamTutorialHowItWorks"));
    // Three steps with "Next", then the last page's "Got it": the frame's button each time.
    for (const char* step : {"\"spyCamTutorialStep1\"", "\"spyCamTutorialStep2\"", "\"spyCamTutorialStep3\"",
                             "\"spyCamTutorialFinal\""}) {
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains(step), 10000);
      QVERIFY(ask(control, "tap tutorialButton"));
    }
  }

  // Signs up and opens the breach monitor from its dashboard tile, past its tutorial.
  static void openTheBreachMonitor(QProcess& host, QLocalSocket& control, const QByteArray& email) {
    signUpToTheDashboard(host, control, email);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"sarvAreaButton\""), 10000);
    QVERIFY(ask(control, "scroll dashboardList"));
    QVERIFY(ask(control, "tap sarvAreaButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"tutorialFinish\""), 10000);
    QVERIFY(ask(control, "tap tutorialFinish"));
  }

  // Signs up, taps the breach monitor's tile, finishes its tutorial and verifies the
  // account's own address by the code the local breach service logs (never with the
  // address), typed in Extended Arabic-Indic digits; ends on the breach list with the seeded
  // breaches.
  static void signUpAndVerifyTheOwnAddress(QProcess& host, QLocalSocket& control, const QByteArray& email) {
    openTheBreachMonitor(host, control, email);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"letsVerifyOk\""), 10000);
    QVERIFY(ask(control, "tap letsVerifyOk"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"verifySarvEmail\""), 10000);
    QVERIFY(ask(control, "tap verifySarvEmail"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"SarvVerifyPage\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!loggedCodes(host, "Breach-monitor verification").isEmpty(), 10000);
    QVERIFY(!hostLog(host).contains(QString::fromUtf8(email)));
    QVERIFY(ask(control, "tap codeField") &&
            ask(control, "type " + inDigitSystem(loggedCodes(host, "Breach-monitor verification").last(), u'\u06F0').toUtf8()));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"BreachesPage\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("Online shop breach"), 10000);
  }

  // The file `name` in `dir`, (re)written to hold `content`; its path, or an empty string
  // when it could not be written.
  static QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) return {};
    return file.fileName();
  }

  // A socket file at `path` that nobody answers on, as a host killed with -9 leaves it.
  static bool makeStaleSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (native.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return bound;
  }

  // Opens `count` connections to the control socket at `path` at once, each sending "help", as
  // fast as the socket's queue takes them, and waits until every one it took has its outcome:
  // an answer, or the host closing it. Answers the error each refused one got ("(closed)"
  // without one); the rest were answered. The connections are closed then, or handed over in
  // `kept` (open at this end) when it is given.
  static QStringList floodControlSocket(const QString& path, int count, std::vector<int>* kept = nullptr) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(std::min<qsizetype>(native.size(), sizeof address.sun_path - 1)));
    std::vector<pollfd> open;
    for (int i = 0; i < count; ++i) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (fd < 0) break;
      // A full queue refuses the connection at once (EAGAIN).
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          ::send(fd, "help\n", 5, MSG_NOSIGNAL) != 5) {
        ::close(fd);
        continue;
      }
      open.push_back({fd, POLLIN, 0});
    }
    QStringList refusals;
    const QDeadlineTimer deadline(30000);
    while (!open.empty() && ::poll(open.data(), open.size(), int(deadline.remainingTime())) > 0) {
      for (pollfd& connection : open) {
        if (connection.revents == 0) continue;
        // An answer to "help" runs long; a refusal is a short line.
        char start[512];
        const ssize_t got = ::recv(connection.fd, start, sizeof start, 0);
        const QByteArray line = QByteArray(start, std::max<ssize_t>(got, 0)).split('\n')[0];
        if (line.isEmpty()) refusals << QStringLiteral("(closed)");
        if (!line.isEmpty() && !line.startsWith(R"({"ok":true)")) {
          refusals << QJsonDocument::fromJson(line).object().value("error").toString(QString::fromUtf8(line));
        }
        const int fd = std::exchange(connection.fd, -1);
        if (kept) {
          kept->push_back(fd);
        } else {
          ::close(fd);
        }
      }
      std::erase_if(open, [](const pollfd& connection) { return connection.fd < 0; });
    }
    for (const pollfd& connection : open) ::close(connection.fd);
    if (!open.empty()) refusals << QStringLiteral("(no outcome)");
    return refusals;
  }

  // Kills `host` (SIGKILL) the instant the file `name` is put in place in the folder that the
  // inotify descriptor `watch` watches for IN_MOVED_TO, once `ready` holds as it is read then.
  // Answers whether it did (within 10 s).
  static bool killOnceInPlace(QProcess& host, int watch, const char* name, const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(10000);
    alignas(inotify_event) char events[4096];
    pollfd polled{watch, POLLIN, 0};
    while (::poll(&polled, 1, int(deadline.remainingTime())) > 0) {
      const ssize_t got = ::read(watch, events, sizeof events);
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        at += ssize_t(sizeof(inotify_event) + event->len);
        if (event->len == 0 || std::strcmp(event->name, name) != 0 || !ready()) continue;
        ::kill(pid_t(host.processId()), SIGKILL);
        return host.waitForFinished(10000);
      }
    }
    return false;
  }

  // A device profile file in `dir` holding `json`.
  static QString writeProfile(const QTemporaryDir& dir, const QByteArray& json) {
    return writeFile(dir, "profile.json", json);
  }

  // A remote configuration values file in `dir` holding `json`.
  static QString writeRemoteConfig(const QTemporaryDir& dir, const QByteArray& json) {
    return writeFile(dir, "remote-config.json", json);
  }

  // Quits the host through its control interface; answers what it wrote to stderr.
  static QString quitHost(QProcess& host, QLocalSocket& control) {
    if (!ask(control, "quit") || !host.waitForFinished(30000)) return QStringLiteral("(did not quit)");
    return hostLog(host);
  }

  // The entries under `dir` others could read or write, with their modes: every folder (and
  // socket) must be 0700, every other entry 0600.
  static QStringList notPrivateUnder(const QString& dir) {
    QStringList loose;
    for (QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString path = it.next();
      struct stat status {};
      if (::lstat(QFile::encodeName(path).constData(), &status) != 0) continue;
      const bool owned = S_ISDIR(status.st_mode) || S_ISSOCK(status.st_mode);
      const mode_t mode = status.st_mode & 07777;
      if (mode != (owned ? 0700 : 0600)) loose << QString::number(mode, 8) + u' ' + path;
    }
    return loose;
  }

  QString faultLogPath() const { return faultDir_.filePath(QStringLiteral("qml-faults.txt")); }

  QTemporaryDir faultDir_;

  // Runs a host to its first frame (or until it stops), in `workingDirectory` when one is given.
  static Run runHost(const QString& dataDir, const QStringList& options = {}, const QString& workingDirectory = {}) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.setWorkingDirectory(workingDirectory);
    host.start(hostPath(), QStringList{"--data-dir", dataDir, "--quit-after-start"} + options);
    if (!host.waitForFinished(60000)) {
      host.kill();
      host.waitForFinished();
    }
    return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
            QString::fromUtf8(host.readAllStandardError()), QString::fromUtf8(host.readAllStandardOutput())};
  }

 private slots:
  // Every host a test starts appends the QML faults it logs to one file (see the README);
  // a test function whose hosts logged any fails.
  void initTestCase() {
    QVERIFY(faultDir_.isValid());
    qputenv("KESTRIX_QML_FAULT_LOG", faultLogPath().toLocal8Bit());
  }

  void cleanup() {
    QFile log(faultLogPath());
    const QByteArray faults = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    log.remove();
    QVERIFY2(faults.isEmpty(), qPrintable("The host logged QML faults:\n" + QString::fromUtf8(faults)));
  }

  void startsTheAppAndShowsItsFirstScreen() {
    QTemporaryDir dir;
    const Run run = runHost(dir.filePath("device"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath("device/application-support/hydrated_box.box")));
    QVERIFY2(!run.errors.contains("without showing a window"), qPrintable(run.errors));
  }

  // The cold-start benchmark's end point: the host says when a frame first shows the sign-in
  // page's e-mail field, after its first frame, and quits once start-up has also finished.
  void saysWhenAFrameShowsTheNamedItem() {
    QTemporaryDir dir;
    const Run run = runHost(dir.filePath("device"), {"--quit-when-shown", "loginEmailField"});
    QCOMPARE(run.exitCode, 0);
    const qsizetype firstFrame = run.output.indexOf("first frame swapped\n");
    const qsizetype field = run.output.indexOf("loginEmailField shown\n");
    QVERIFY2(firstFrame >= 0 && field > firstFrame, qPrintable(run.output));
  }

  void controlInterfaceDrivesTheDeviceAndTheScreen() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    auto ask = [&control](const QByteArray& line) { return askHost(control, line); };
    // The first screen is up once the sign-in screen is listed.
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("LoginRootPage"), 30000);
    // The App keeps the screen in portrait: turning the phone leaves the window as it is.
    const QJsonObject turned = ask("rotate landscape");
    QCOMPARE(turned.value("ok").toBool(), true);
    QCOMPARE(turned.value("result").toObject(),
             (QJsonObject{{"orientation", "portrait"}, {"width", 390}, {"height", 844}}));
    QVERIFY(ask("rotate sideways").value("error").toString().contains("Usage: rotate landscape|portrait"));
    QCOMPARE(ask("lock").value("ok").toBool(), true);
    QCOMPARE(ask("unlock").value("ok").toBool(), true);
    const QString shot = dir.filePath("screen.png");
    QCOMPARE(ask("screenshot " + shot.toUtf8()).value("ok").toBool(), true);
    QVERIFY(QFile::exists(shot));
    // A bare name lands in the data directory; device and process files are refused.
    QCOMPARE(ask("screenshot named.png").value("ok").toBool(), true);
    QVERIFY(QFile::exists(dir.filePath("device/named.png")));
    for (const QByteArray target : {"/proc/self/mem", "/dev/null", "/sys/kernel/x.png"}) {
      const QJsonObject refused = ask("screenshot " + target);
      QCOMPARE(refused.value("ok").toBool(), false);
      QVERIFY2(refused.value("error").toString().contains("not written into /proc, /sys or /dev"), target.constData());
    }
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

  // The README's table of control commands is the host's own list, as "help" answers it.
  void helpAnswersTheReadmesCommandTable() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    QStringList rows;
    for (const QJsonValue entry : askHost(control, "help").value("result").toArray()) {
      const QString command = entry.toObject().value("command").toString().replace(u'|', QStringLiteral("\\|"));
      rows << QStringLiteral("| `%1` | %2 |").arg(command, entry.toObject().value("answers").toString());
    }
    QVERIFY(rows.size() > 20);
    QCOMPARE(kestrix::test_host::readmeTableRows(QStringLiteral("control commands")), rows);
    quitHost(host, control);
  }

  // A control line past the limit is answered at once and its rest dropped; the connection
  // goes on with the next line.
  void refusesOverlongControlLines() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir);
    const QByteArray chunk(1024 * 1024, 'a');
    for (int sent = 0; sent < 6; ++sent) {
      control.write("type " + chunk);
      control.waitForBytesWritten();
    }
    while (!control.canReadLine() && control.waitForReadyRead(10000)) {
    }
    const QJsonObject refused = QJsonDocument::fromJson(control.readLine()).object();
    QCOMPARE(refused.value("ok").toBool(), false);
    QVERIFY2(refused.value("error").toString().startsWith("A command line may have at most 4194304 bytes"),
             qPrintable(refused.value("error").toString()));
    control.write(chunk + "\n");
    QVERIFY(askHost(control, "items").value("ok").toBool());
    QVERIFY(!itemsText(control).contains("aaaa"));
    QVERIFY(askHost(control, "quit").value("ok").toBool());
    QVERIFY(host.waitForFinished(30000));
  }

  // A host started with a relative data directory reads it from its working directory: its
  // control socket goes there (a stale socket there is replaced), not into the temporary
  // folder, even where that holds a folder of the same name. A second host on the same data
  // directory stops before touching it, and so does one on another data directory asked to
  // listen on the first one's socket: the first keeps its control socket and still answers
  // on it. Ended by SIGTERM, the host tears down as on quit: its control socket goes.
  // The control socket listens whatever else comes: a second host on the directory or on the
  // socket, or a flood of connections; it goes on SIGTERM.
  void theControlSocketOutlivesASecondHostAndAFloodAndGoesOnSIGTERM() {
    QTemporaryDir dir;
    const QString socketPath = dir.filePath("device/control.sock");
    QVERIFY(QDir().mkpath(dir.filePath("device")) && QDir().mkpath(dir.filePath("tmp/device")));
    QVERIFY(makeStaleSocket(socketPath));
    QVERIFY(!writeProfile(dir, R"({"connection": "mobile"})").isEmpty());
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", dir.filePath("tmp"));
    host.setProcessEnvironment(env);
    host.setWorkingDirectory(dir.path());
    host.start(hostPath(), {"--data-dir", "device", "--device-profile", "profile.json"});
    QLocalSocket control;
    QTRY_VERIFY_WITH_TIMEOUT((control.connectToServer(socketPath), control.waitForConnected(100)), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("LoginRootPage"), 30000);
    QCOMPARE(askHost(control, "network").value("result").toObject().value("connection"), QJsonValue("mobile"));
    QVERIFY(QDir(dir.filePath("tmp/device")).isEmpty());
    // What the host answers and says names the data directory in full.
    const QString device = QFileInfo(dir.path()).canonicalFilePath() + "/device";
    const QString ruleFile = askHost(control, "ad-blocker-extension").value("result").toObject().value("ruleFile").toString();
    QVERIFY2(ruleFile.startsWith(device + '/'), qPrintable(ruleFile));

    const Run second = runHost("device", {}, dir.path());
    QCOMPARE(second.exitCode, 2);
    QVERIFY2(second.errors.contains(device + " is in use by another host (pid " +
                                    QString::number(host.processId()) + ")"),
             qPrintable(second.errors));
    const Run third = runHost(dir.filePath("other"), {"--control", socketPath});
    QCOMPARE(third.exitCode, 2);
    QVERIFY2(third.errors.contains("The host cannot start: " + socketPath +
                                   " cannot be the control socket: another process answers on it\n"),
             qPrintable(third.errors));
    // A flood of connections: past a bound they are refused; at a low descriptor limit they
    // are kept out of the descriptors the host's own work needs, and the host signs in through
    // the one connection it holds. Its socket keeps listening throughout.
    const auto openDescriptors = [&host] {
      return QDir(QStringLiteral("/proc/%1/fd").arg(host.processId()))
          .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
          .size();
    };
    const auto held = openDescriptors();
    rlimit original{};
    QCOMPARE(::prlimit(host.processId(), RLIMIT_NOFILE, nullptr, &original), 0);
    const auto limitTo = [&host, &original](rlim_t limit) {
      const rlimit lowered{limit, original.rlim_max};
      return ::prlimit(host.processId(), RLIMIT_NOFILE, &lowered, nullptr) == 0;
    };
    QVERIFY(limitTo(256));
    const QStringList pastTheBound = floodControlSocket(socketPath, 300);
    QVERIFY2(pastTheBound.contains("The host takes at most 32 control connections at a time"),
             qPrintable(pastTheBound.join('\n')));
    QVERIFY(!pastTheBound.contains("(no outcome)"));
    // The host lets the connections go as it reads that they ended.
    QTRY_VERIFY_WITH_TIMEOUT(openDescriptors() <= held, 10000);
    QVERIFY(limitTo(64));
    std::vector<int> kept;
    const QStringList pastTheLimit = floodControlSocket(socketPath, 100, &kept);
    const QString noRoom = QStringLiteral("The host's file descriptor limit of 64 leaves no room for another control "
                                          "connection beside the host's own work");
    QVERIFY2(!kept.empty() && pastTheLimit == QStringList(qsizetype(kept.size()), noRoom),
             qPrintable(pastTheLimit.join('\n')));
    QVERIFY(ask(control, "account ezra@example.com"));
    enterByCode(host, control, "ezra@example.com");
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 10000);
    for (int fd : kept) ::close(fd);
    QCOMPARE(::prlimit(host.processId(), RLIMIT_NOFILE, &original, nullptr), 0);
    QLocalSocket again;
    again.connectToServer(socketPath);
    QVERIFY(again.waitForConnected(5000));
    QVERIFY(askHost(again, "items").value("ok").toBool());
    host.terminate();
    QVERIFY(host.waitForFinished(30000));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY(!QFile::exists(socketPath));
  }

  // What stands at the lock file, at the control socket's path or at the data directory
  // where nothing else may stops the host at once (status 2, one line naming the path and
  // why) before it touches anything: a link is not followed, a pipe not waited on, the data
  // directory holds nothing new (the control socket's path is looked at before the lock is
  // taken), and what stood there stays.
  void refusesWhatStandsAtTheLockOrTheControlSocket_data() {
    QTest::addColumn<QString>("at");  // "host.lock" in the data directory, "--control" or "--data-dir"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");  // %1: the path
    const QString lock = QStringLiteral("%1 cannot be the data directory's lock: ");
    const QString socket = QStringLiteral("%1 cannot be the control socket: ");
    QTest::newRow("host.lock, a folder") << "host.lock" << "folder" << lock + "it is a directory";
    QTest::newRow("host.lock, a link") << "host.lock" << "link" << lock + "it is a symbolic link";
    QTest::newRow("host.lock, a pipe") << "host.lock" << "pipe" << lock + "it is a named pipe";
    QTest::newRow("--control, a file") << "--control" << "file" << socket + "it is a regular file";
    QTest::newRow("--control, a folder") << "--control" << "folder" << socket + "it is a directory";
    QTest::newRow("--control, a link") << "--control" << "link" << socket + "it is a symbolic link";
    QTest::newRow("--control, a live socket") << "--control" << "socket" << socket + "another process answers on it";
    QTest::newRow("--control, where no socket can be made") << "--control" << "nowhere"
                                                           << socket + "No such file or directory";
    QTest::newRow("--data-dir, a file") << "--data-dir" << "file"
                                        << "The data directory cannot be used: Not a plain directory: %1: Not a directory";
  }
  void refusesWhatStandsAtTheLockOrTheControlSocket() {
    QFETCH(QString, at);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString data = dir.filePath("device");
    if (at != "--data-dir") QVERIFY(QDir().mkpath(data));
    const QString outside = writeFile(dir, "outside.txt", "kept");
    // The data directory keeps its mode: it is made private only when the host takes it.
    if (at != "--data-dir") QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0755), 0);
    const QString path = at == "host.lock"      ? data + "/host.lock"
                         : kind == "nowhere"    ? QStringLiteral("/proc/kestrix-control.sock")
                         : at == "--control"    ? dir.filePath("target")
                                                : data;
    QLocalServer live;
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    if (kind == "link") QVERIFY(QFile::link(outside, path));
    if (kind == "pipe") QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    if (kind == "file") QCOMPARE(writeFile(dir, QDir(dir.path()).relativeFilePath(path), "kept"), path);
    if (kind == "socket") QVERIFY(live.listen(path));
    const auto entries = [&data] { return QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); };
    const QStringList expected = entries();
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(kind == "nowhere" ? data : path).constData(), &before), 0);

    const Run run = runHost(data, at == "--control" ? QStringList{"--control", path} : QStringList{});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("The host cannot start: " + message.arg(path) + '\n'), qPrintable(run.errors));
    QCOMPARE(entries(), expected);
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(kind == "nowhere" ? data : path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    struct stat dataAfter {};
    if (at != "--data-dir") {
      QCOMPARE(::stat(QFile::encodeName(data).constData(), &dataAfter), 0);
      QCOMPARE(dataAfter.st_mode & 07777, mode_t(0755));
    }
    QFile kept(kind == "file" ? path : outside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    if (kind == "socket") {
      QLocalSocket client;
      client.connectToServer(path);
      QVERIFY(client.waitForConnected(5000));
    }
  }

  // The phone's connection changes at run time; the App hears each change, and the Wi-Fi
  // facts are the profile's while on Wi-Fi only.
  void networkCommandSwitchesThePhonesConnection() {
    QTemporaryDir dir;
    const QString profile = writeProfile(
        dir, R"({"connection": "mobile", "wifiNetwork": "loopback", "wifiIPv4": "127.0.0.23", "wifiName": "Home"})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    const QString logFile = dir.filePath("host.log");
    host.setStandardErrorFile(logFile);
    startAtSignIn(host, control, dir, {"--device-profile", profile});
    const auto log = [&logFile] {
      QFile file(logFile);
      return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    const auto state = [](const char* connection, const QJsonValue& ipv4, const QJsonValue& name) {
      return QJsonObject{{"connection", connection}, {"wifiIPv4", ipv4}, {"wifiName", name}};
    };
    QCOMPARE(askHost(control, "network").value("result").toObject(), state("mobile", QJsonValue(), QJsonValue()));
    QCOMPARE(askHost(control, "network wifi").value("result").toObject(), state("wifi", "127.0.0.23", "Home"));
    QCOMPARE(askHost(control, "network none").value("result").toObject(), state("none", QJsonValue(), QJsonValue()));
    const QJsonObject refused = askHost(control, "network satellite");
    QCOMPARE(refused.value("ok").toBool(), false);
    QVERIFY(refused.value("error").toString().contains("Usage: network [wifi|mobile|none]"));

    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Connectivity changed: [none]"), 10000);
    const QString written = log();
    const qsizetype mobile = written.indexOf("Connectivity changed: [mobile]");
    const qsizetype wifi = written.indexOf("Connectivity changed: [wifi]", mobile);
    QVERIFY2(mobile >= 0 && wifi > mobile && written.indexOf("Connectivity changed: [none]", wifi) > wifi,
             qPrintable(written));
    QVERIFY(askHost(control, "quit").value("ok").toBool());
    QVERIFY(host.waitForFinished(30000));
  }

  // A new user signs in by the e-mailed code: what is not an address is refused before
  // anything is sent, an address without an account says so in full, the sign-up link
  // opens the questionnaire (closing it comes back to the sign-in page), and once the
  // account exists the code from the account service, typed in the Arabic-Indic digits of
  // an Arabic phone's number pad, signs the user in.
  void aUserSignsUpAgainstTheLocalServices() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
    QVERIFY(ask(control, "tap loginEmailField") && ask(control, "type not-an-email"));
    QVERIFY(ask(control, "tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("this email is incorrect"), 10000);
    QVERIFY(!hostLog(host).contains("/account/users/exist/"));

    QVERIFY(ask(control, "tap loginEmailField") && ask(control, "type @example.com"));
    QVERIFY(ask(control, "tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("find your account. Try another email or "), 10000);
    QVERIFY(itemsText(control).contains("contact us"));
    QVERIFY(loggedCodes(host, "Sign-in").isEmpty());

    // "Sign up" opens the questionnaire; closing it comes back to the sign-in page, which is
    // the first screen and stays.
    QVERIFY(ask(control, "tap loginSignUpLink"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"InAppOnboardingPage2\""), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"InAppOnboardingPage2\""), 10000);
    QVERIFY(itemsText(control).contains("\"LoginInitialPage\""));
    QVERIFY(ask(control, "account not-an-email@example.com"));
    enterByCode(host, control, {}, u'\u0660');
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 10000);
    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(log.contains("analytics: LogWithCodeSuccess"), qPrintable(log));
    QVERIFY(log.contains("analytics: LogInInitialPageShown"));
    QVERIFY(log.contains("analytics: InAppOnboardingPage2Shown"));
  }

  // The review address signs in by its password; a forgotten password is reset by an
  // e-mailed code and signs the user in.
  void theReviewAddressUsesAPassword() {
    QTemporaryDir dir;
    {
      QProcess host;
      QLocalSocket control;
      startAtSignIn(host, control, dir);
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
      QVERIFY(ask(control, "tap loginEmailField") && ask(control, "type review@kestrix.app"));
      QVERIFY(ask(control, "tap loginSubmitButton"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"EmailPasswordPage\""), 10000);
      QVERIFY(ask(control, "tap loginPasswordField") && ask(control, "type Review1234"));
      QVERIFY(!itemsText(control).contains("Review1234"));
      QVERIFY(ask(control, "tap loginPasswordSubmit"));
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 10000);
      const QString log = quitHost(host, control);
      QVERIFY2(log.contains("analytics: LoginSuccess"), qPrintable(log));
    }
    if (QTest::currentTestFailed()) return;
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("review@kestrix.app"), 30000);
    QVERIFY(ask(control, "tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"loginForgotPassword\""), 10000);
    QVERIFY(ask(control, "tap loginForgotPassword"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"ForgotPasswordPage\""), 10000);
    QVERIFY(ask(control, "tap loginGetResetCode"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"ForgotPasswordCodePage\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!loggedCodes(host, "Password-reset").isEmpty(), 10000);
    QVERIFY(ask(control, "tap codeBox0") && ask(control, "type " + loggedCodes(host, "Password-reset").last().toUtf8()));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"NewPasswordPage\""), 10000);
    QVERIFY(ask(control, "tap loginPasswordField") && ask(control, "type Newpass123"));
    QVERIFY(ask(control, "tap loginNewPasswordSubmit"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 10000);
    // The success event follows the signed-in screen.
    QTRY_VERIFY_WITH_TIMEOUT(hostLog(host).contains("analytics: NewPasswordResetSuccess"), 10000);
    quitHost(host, control);
  }

  // The language sheet ticks and switches the App's language at once (the phone's back
  // closes it without a choice), its last row scrolled up from under the home bar's inset;
  // the support sheet copies the address and, without a mail app, says so.
  void theLanguageAndSupportSheets() {
    QTemporaryDir dir;
    const QString profile = writeProfile(dir, R"({"safeAreaInsets": {"top": 59, "bottom": 34}})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir, {"--device-profile", profile});
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
    QVERIFY(ask(control, "tap loginLanguageButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"languageRow_de\""), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"LanguageSheet\""), 10000);
    QCOMPARE(topPage(control), QStringLiteral("LoginInitialPage"));
    QVERIFY(ask(control, "tap loginLanguageButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"languageRow_de\""), 10000);
    QVERIFY(ask(control, "tap languageRow_pl"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"Zaloguj się\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"LanguageSheet\""), 10000);
    QCOMPARE(askHost(control, "haptics").value("result"), QJsonValue(QJsonArray{"selectionClick"}));

    QVERIFY(ask(control, "tap loginEmailField") && ask(control, "type help@example.com"));
    QVERIFY(ask(control, "account help@example.com") && ask(control, "tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginCodePage\""), 10000);
    QVERIFY(ask(control, "tap loginContactSupport"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"EmailSupportPage\""), 10000);
    QVERIFY(ask(control, "tap emailSupportCopy"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"emailSupportCopied\""), 10000);
    QCOMPARE(askHost(control, "clipboard").value("result").toString(), QStringLiteral("support@kestrix.app"));
    QVERIFY(ask(control, "tap emailSupportWrite"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"emailSupportUnavailable\""), 10000);
    const QString log = quitHost(host, control);
    QVERIFY2(log.contains("analytics: LanguageSelected {\"language\":\"pl\"}"), qPrintable(log));
    QVERIFY(log.contains("analytics: ButtonVerifyEmailContactSupportPressed"));
  }

  // The Settings tab is the settings module: signed in it offers the account, the legal
  // links and log out, which asks first and then signs the user out. The sign-in page then
  // offers the last address, which a person replaces as a whole (here by the same address in
  // capitals). Signed in again, the account page deletes the account, and with it what the
  // local services keep for it: its sessions and the breach monitor's addresses with their
  // breaches, so an account made again for the address starts without them. So it does when
  // the host is killed the instant the deletion's first file (the accounts) is in place, before
  // the breach monitor's follows: the host started again ends the deletion, and removes what
  // the cut writes left. There `account` makes the account again once its file is written, and
  // on a full disk makes nothing and says why.
  void theSettingsTabSignsOutAndDeletesTheAccount() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
    signUpToTheDashboard(host, control, "erin@example.com");
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    QVERIFY(ask(control, "tap bottomBarSettings"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"settingsRow_accountTitle\""), 10000);
    QVERIFY(!itemsText(control).contains("\"settingsRow_settingsLogInRow\""));
    // The phone's back closes the log-out question over its blurred backdrop: nobody is signed out.
    QVERIFY(ask(control, "tap settingsRow_settingsLogOutRow"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"logOutPopup\""), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"logOutPopup\""), 10000);
    QVERIFY(ask(control, "tap settingsRow_settingsLogOutRow"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"logOutPopup\""), 10000);
    QVERIFY(ask(control, "tap settingsAlertConfirm"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"DashboardPage\"") &&
                                 !itemsText(control).contains("\"SettingsPage\""),
                             10000);

    const auto fieldText = [&control] {
      for (const QJsonValue item : askHost(control, "items").value("result").toArray()) {
        const QJsonObject shown = item.toObject();
        if (shown.value("objectName") == QLatin1String("loginEmailField")) return shown.value("text").toString();
      }
      return QStringLiteral("(no field)");
    };
    QTRY_COMPARE_WITH_TIMEOUT(fieldText(), QStringLiteral("erin@example.com"), 10000);
    QVERIFY(ask(control, "tap loginEmailField") && ask(control, "clear"));
    QCOMPARE(fieldText(), QString());
    QVERIFY(ask(control, "type ERIN@example.com"));
    QCOMPARE(fieldText(), QStringLiteral("ERIN@example.com"));
    enterByCode(host, control, {});
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 20000);

    const auto kept = [&dir](const char* file) {
      QFile stored(dir.filePath("device/") + QLatin1String(file));
      return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray("(missing)");
    };
    QVERIFY(kept("local-breach-monitor.json").contains("erin@example.com"));
    // Settings -> Account -> Delete account -> Confirm, watching the files put in place.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    QVERIFY(watch >= 0 && ::inotify_add_watch(watch, QFile::encodeName(dir.filePath("device")).constData(), IN_MOVED_TO) >= 0);
    QVERIFY(ask(control, "tap bottomBarSettings"));
    for (const QByteArray next : {"settingsRow_accountTitle", "accountDeleteRow", "deleteAccountButton", "settingsAlertConfirm"}) {
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains('"' + next + '"'), 10000);
      QVERIFY(ask(control, "tap " + next));
    }
    const bool killed = killOnceInPlace(host, watch, "local-accounts.json",
                                        [&kept] { return !kept("local-accounts.json").contains("erin@example.com"); });
    ::close(watch);
    QVERIFY(killed);
    const QString log = hostLog(host);
    QVERIFY2(log.contains("analytics: SettingsLogoutClicked"), qPrintable(log));
    QVERIFY(log.contains("analytics: AccountLogout"));
    QVERIFY(log.contains("analytics: SettingsDeleteConfirmClicked"));

    // What a kill in the middle of a write leaves beside each file.
    QVERIFY(!writeFile(dir, "device/.local-accounts.json.AbC123", "{\"users\"").isEmpty());
    QVERIFY(!writeFile(dir, "device/.local-breach-monitor.json.XyZ789", "{").isEmpty());
    // The host started next is held to a file-size limit, which it lives through as the disk
    // being full: SIGXFSZ is ignored before it starts.
    std::signal(SIGXFSZ, SIG_IGN);
    QProcess restarted;
    QLocalSocket again;
    startAtSignIn(restarted, again, dir);
    {
      const kestrix::testing::FileSizeLimit full(16, pid_t(restarted.processId()));
      const QString refused = askHost(again, "account erin@example.com").value("error").toString();
      QVERIFY2(refused.startsWith("The local accounts are not kept: Cannot write"), qPrintable(refused));
    }
    QVERIFY(!kept("local-accounts.json").contains("erin@example.com"));
    QVERIFY(ask(again, "account erin@example.com"));
    QVERIFY(kept("local-accounts.json").contains("erin@example.com"));
    QVERIFY(!kept("local-breach-monitor.json").contains("erin@example.com"));
    const QStringList hidden = QDir(dir.filePath("device")).entryList({".local-*"}, QDir::Files | QDir::Hidden);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ")));
    quitHost(restarted, again);
  }

  // A new user runs the scan on the activation page and lands on the dashboard: its nine
  // tiles in their rows, the tabs switch, the score page opens, push actions reach the
  // dashboard's navigator, and the next sign-in goes straight to the dashboard.
  void aSignedInUserReachesTheDashboard() {
    QTemporaryDir dir;
    {
      QProcess host;
      QLocalSocket control;
      startDriven(host, control, dir);
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
      // Before the dashboard exists a push action finds no navigator.
      QVERIFY(ask(control, "push open_os_update_page"));
      signUpToTheDashboard(host, control, "dana@example.com");
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
      // The breach monitor watches the new account's address, where the local breach service
      // finds breaches naming sites: the total follows its score down to "Low".
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"Low\""), 10000);
      // Rows 1 to 6, top to bottom and left to right: the items come in painting order,
      // those below the window's edge included.
      QStringList shown;
      for (const QJsonValue item : askHost(control, "items").value("result").toArray()) {
        shown.append(item.toObject().value("objectName").toString());
      }
      qsizetype previous = -1;
      for (const char* tile : {"antiSpySetupArea", "spywareScanArea", "theftAlarmArea", "systemCheckArea",
                               "spyCamDetectorArea", "unlockCatcherArea", "adBlockerArea", "sarvAreaWidget",
                               "sharedLoginCheckerArea"}) {
        const qsizetype at = shown.indexOf(QLatin1String(tile));
        QVERIFY2(at > previous, qPrintable(QLatin1String(tile) + " missing or out of order in: " + shown.join(", ")));
        previous = at;
      }

      QVERIFY(ask(control, "tap bottomBarSettings"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"dashboardSettingsTab\""), 10000);
      QVERIFY(!itemsText(control).contains("\"DashboardPage\""));
      QVERIFY(ask(control, "tap bottomBarHome"));
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);

      QVERIFY(ask(control, "tap scoreDetailsButton"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"AntiSpyScorePage\""), 10000);
      QVERIFY(ask(control, "back"));
      QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"AntiSpyScorePage\""), 10000);
      // The system check's button lies under the bottom bar: the tap scrolls it clear first
      // and opens the system check (its tutorial over its page).
      QVERIFY(ask(control, "tap systemCheckAreaButton"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"tutorialFinish\""), 10000);
      QVERIFY(ask(control, "back"));
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("SystemCheckPage"), 10000);
      QVERIFY(ask(control, "back"));
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
      // The last row scrolls clear of the bottom bar: its tiles take taps.
      QVERIFY(ask(control, "scroll dashboardList"));
      QVERIFY(ask(control, "tap sarvAreaButton"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"tutorialFinish\""), 10000);
      QVERIFY(ask(control, "push open_os_update_page"));

      const QString log = quitHost(host, control);
      QCOMPARE(host.exitCode(), 0);
      QVERIFY2(log.contains("Router: route pushed: MainPage"), qPrintable(log));
      QVERIFY2(log.count("analytics: DashboardOpened {\"score\":") >= 2, qPrintable(log));
      QVERIFY(log.contains("analytics: SettingsBottomBarButtonClicked"));
      QVERIFY(log.contains("analytics: ScoreDetailsClick"));
      QVERIFY2(log.contains("analytics: DefaultEmailScanFinished") && log.contains("analytics: SarvInitFinished"),
               qPrintable(log));
      QVERIFY(log.contains("analytics: PushTap {\"context\":\"null\",\"action\":\"open_os_update_page\""));
      QCOMPARE(log.count("analytics: PerformPushNotificationActionContextIsNull"), 1);
      QVERIFY2(log.contains("analytics: PushTap {\"context\":\"exist\",\"action\":\"open_os_update_page\""),
               qPrintable(log));
    }
    if (QTest::currentTestFailed()) return;
    // The scan of all features is recorded: signing in again opens the dashboard.
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir);
    // The last address used fills the field.
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("dana@example.com"), 10000);
    enterByCode(host, control, {});
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    QVERIFY(!quitHost(host, control).contains("ActivationFlowPage"));
  }

  // With the onboarding on (remote flag "is_in_app_flow_enabled"), a signed-out user starts
  // on its first page, whose "Log in" only organic installs see. "Sign up" goes through the
  // questionnaire (the scan between pages 3 and 4 finds no apps here: page 5 follows), the
  // processing page and the six feature cards to the sign-up page. Made signed out, that scan
  // is no first full scan: the new account goes through the walkthrough, whose call-to-action
  // shows the score once its scan has finished, the score the dashboard then shows. Signed out
  // from the Settings tab and in again, the App opens on Home.
  void aFirstRunUserGoesThroughTheQuestionnaireToSignUp_data() {
    QTest::addColumn<QByteArray>("attribution");
    QTest::addColumn<bool>("loginButton");
    QTest::newRow("organic install") << QByteArray() << true;
    QTest::newRow("non-organic install")
        << QByteArray(R"({"attributionConversionData": {"status": "success", "payload": {"af_status": "Non-organic", "media_source": "ads"}}})")
        << false;
  }
  void aFirstRunUserGoesThroughTheQuestionnaireToSignUp() {
    QFETCH(QByteArray, attribution);
    QFETCH(bool, loginButton);
    QTemporaryDir dir;
    const QString values =
        writeRemoteConfig(dir, R"({"is_in_app_flow_enabled": true, "customer_support_cta_2_1_enabled": true})");
    QVERIFY(!values.isEmpty());
    QStringList options{"--remote-config", values};
    if (!attribution.isEmpty()) {
      const QString profile = writeProfile(dir, attribution);
      QVERIFY(!profile.isEmpty());
      options << "--device-profile" << profile;
    }
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, options);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"onboardingSignUpButton\""), 30000);
    QCOMPARE(itemsText(control).contains("\"onboardingLogInButton\""), loginButton);
    if (!loginButton) {
      quitHost(host, control);
      return;
    }
    QVERIFY(ask(control, "tap onboardingSignUpButton"));
    // The questionnaire's pages are known by their titles.
    const auto pick = [&control](const char* page, const QList<QByteArray>& answers) {
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"" + QByteArray(page) + "Title\""), 20000);
      for (const QByteArray& answer : answers) QVERIFY(ask(control, "tap option_" + answer));
      QVERIFY(ask(control, "tap " + QByteArray(page) + "Next"));
    };
    pick("InAppOnboardingPage2", {"Location", "Personal data"});
    pick("InAppOnboardingPage3", {"Apps crash", "Phone lags or runs slow", "Apps crash"});
    pick("InAppOnboardingPage5", {"Instagram"});
    pick("InAppOnboardingPage6", {"Web activity tracking"});
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"InAppOnboardingPage7Title\""), 10000);
    QVERIFY(ask(control, "tap option_No"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"InAppOnboardingPage8Title\""), 10000);
    QVERIFY(ask(control, "tap option_Yes"));
    goThroughTheFeatureCards(control);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LegalText\""), 10000);
    // A language picked on the sign-up page reaches the pages under it: back on the last
    // card, it reads German, then English again.
    for (const auto& [language, title] : {std::pair{"de", "So kann Kestrix Anti Spy dich schützen:"},
                                          std::pair{"en", "How Kestrix Anti Spy can protect you:"}}) {
      QVERIFY(ask(control, "tap loginLanguageButton"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"languageRow_de\""), 10000);
      QVERIFY(ask(control, "tap languageRow_" + QByteArray(language)));
      QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"LanguageSheet\""), 10000);
      QVERIFY(ask(control, "back"));
      QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"LegalText\""), 10000);
      QTRY_COMPARE_WITH_TIMEOUT(textOf(control, "InAppOnboardingPage10Title"), QString::fromUtf8(title), 10000);
      QVERIFY(ask(control, "tap inAppFeatureNext5"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LegalText\""), 10000);
    }
    QVERIFY(ask(control, "geo-country US"));
    enterByCode(host, control, "quinn@example.com");
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 20000);
    walkToTheReadyPage(control);
    QVERIFY(ask(control, "tap activationStartScanButton"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("CtaPage"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!textOf(control, "ctaScore").isEmpty(), 30000);
    const QString ctaScore = textOf(control, "ctaScore");
    QVERIFY(ask(control, "tap ctaClose"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    passTheAlarmAnnouncement(control);
    QCOMPARE(ctaScore, QStringLiteral("Your Anti-spy score is %1%").arg(textOf(control, "scoreValue")));
    // Signed out on the Settings tab, then in again: Home.
    logOutOnTheSettingsTab(control);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"onboardingLogInButton\""), 20000);
    QVERIFY(ask(control, "tap onboardingLogInButton"));
    // The last address used fills the field.
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("quinn@example.com"), 10000);
    enterByCode(host, control, {});
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 20000);
    QVERIFY(!itemsText(control).contains("\"dashboardSettingsTab\""));
    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    for (const char* event : {"InAppOnboardingPage1Shown", "InAppOnboardingGetStarted",
                              "ButtonInAppOnboardingPage3Pressed {\"selectedItems\":[\"Phone lags or runs slow\"]}",
                              "InAppOnboardingScanningShown", "InAppOnboardingPage7ButtonClick {\"text\":\"No\"}",
                              "InAppOnboardingPageProcessingShown", "InAppOnboardingFeature6Shown",
                              "ButtonInAppOnboardingFeature1Pressed {\"featureName\":\"Hidden\"}",
                              "SignUpInitialPageShown", "LogWithCodeSuccess"}) {
      QVERIFY2(log.contains(QStringLiteral("analytics: ") + QString::fromUtf8(event)), event);
    }
    QVERIFY(!log.contains("analytics: InAppOnboardingPage4Shown"));
  }

  // With the scan-flow iteration among the install's attribution, "Sign up" opens the scan
  // flow: the timed scanning page asks the location and the e-mail questions, the e-mail
  // check of a signed-out user could not run and says so, "Skip" leads through processing to
  // the results and the feature summary, which ends in the sign-up. The flow's scan could not
  // run its breach check signed out: the new account starts on the walkthrough.
  void aFirstRunUserGoesThroughTheScanFlowToSignUp() {
    QTemporaryDir dir;
    const QString values = writeRemoteConfig(dir, R"({"is_in_app_flow_enabled": true})");
    QVERIFY(!values.isEmpty());
    const QString profile = writeProfile(
        dir, R"({"attributionConversionData": {"status": "success", "payload": {"af_status": "Organic", "iteration": "in-app-scan-flow"}}})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--remote-config", values, "--device-profile", profile});
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"onboardingSignUpButton\""), 30000);
    QVERIFY(ask(control, "tap onboardingSignUpButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"InAppScanFlowPage2\""), 10000);
    // The questions come after 11 s of scanning and 2.5 s after the first answer.
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"locationQuestionYes\""), 20000);
    QVERIFY(ask(control, "tap locationQuestionYes"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"emailQuestionYes\""), 10000);
    QVERIFY(ask(control, "tap emailQuestionYes"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"InAppScanFlowPage3Title\""), 10000);
    QVERIFY(itemsText(control).contains("\"emailNotStored\""));
    QVERIFY(ask(control, "tap emailField") && ask(control, "type quinn@example.com"));
    QVERIFY(ask(control, "tap emailButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"emailCheckFailed\""), 15000);
    QVERIFY(ask(control, "tap InAppScanFlowPage3SkipButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"InAppScanFlowPage7RemoveThreats\""), 15000);
    QVERIFY(ask(control, "tap scanResult3Header"));
    QVERIFY(ask(control, "tap InAppScanFlowPage7RemoveThreats"));
    goThroughTheFeatureCards(control);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LegalText\""), 10000);
    enterByCode(host, control, "quinn@example.com");
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 20000);
    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    for (const char* event : {"InAppOnboardingGetStarted", "InAppScanFlowPage2Shown", "ShowLocationQuestionPopup",
                              "ButtonLocationQuestionPopupYesPressed", "EmailQuestionPopupShown",
                              "ButtonEmailQuestionPopupYesPressed", "InAppScanFlowPage3Shown", "InAppScanFlowPage3Skip",
                              "InAppScanFlowPage6Shown", "InAppScanFlowPage7Shown",
                              "InAppScanFlowPage7LocationExpanded", "ButtonInAppScanFlowPage7RemoveThreatsPressed",
                              "InAppScanFlowFeature6Shown", "SignUpInitialPageShown", "LogWithCodeSuccess"}) {
      QVERIFY2(log.contains(QStringLiteral("analytics: ") + QString::fromUtf8(event)), event);
    }
    // A check that could not run opens neither answer page.
    QVERIFY(!log.contains("analytics: InAppScanFlowPage4Shown"));
    QVERIFY(!log.contains("analytics: InAppScanFlowPage5Shown"));
    QVERIFY(!log.contains("analytics: InAppOnboardingPage2Shown"));
  }

  // Every push action opens its page over the dashboard (a feature's tutorial first): one row
  // per action, each feature adds its own.
  void pushActionsOpenTheirPages_data() {
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("breach list") << QByteArray("open_breaches_list_page") << QByteArray("RootTutorialPageDB");
    QTest::newRow("OS update") << QByteArray("open_os_update_page") << QByteArray("tutorialFinish");
    QTest::newRow("jailbreak") << QByteArray("open_jailbreak_page") << QByteArray("tutorialFinish");
    QTest::newRow("setup guides") << QByteArray("open_recommendation_page") << QByteArray("antiSpySetupTutorial");
    QTest::newRow("hidden-app scan") << QByteArray("open_spyware_scan_page") << QByteArray("RootTutorialPageSS");
    QTest::newRow("unlock catcher") << QByteArray("open_screen_unlock_page") << QByteArray("ScreenUnlockPage");
  }
  void pushActionsOpenTheirPages() {
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, shown);
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    signUpByCode(host, control, "push@example.com");
    startTheFirstScan(control);
    QVERIFY(!itemsText(control).contains("\"" + shown + "\""));
    QVERIFY(ask(control, "push " + action));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"" + shown + "\""), 15000);
    QCOMPARE(quitHost(host, control).count("analytics: PerformPushNotificationActionContextIsNull"), 0);
  }

  // The walkthrough follows the account's web profile and the call-to-action the remote
  // flag and the country: with skipOnboarding the ready page comes at once; the
  // call-to-action shows once, after the first scan, to a user in the US and to no one else.
  // Addresses of 190 and 254 characters, the longest the e-mail check takes, reach the
  // dashboard as a short one does.
  void theWalkthroughFollowsTheProfileAndTheCountry_data() {
    QTest::addColumn<QByteArray>("email");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<bool>("ctaFlag");
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<bool>("cta");
    const QByteArray domain = QByteArray(60, 'b') + "." + QByteArray(60, 'c');
    QTest::newRow("skip onboarding, US user, 190 characters")
        << QByteArray(64, 'a') + "@" + domain + ".com" << QByteArray(R"({"skipOnboarding": true})") << true
        << QByteArray("US") << "ReadyToStartPage" << true;
    QTest::newRow("concerns, British user, 254 characters")
        << QByteArray(64, 'a') + "@" + domain + "." + QByteArray(63, 'd') + ".com"
        << QByteArray(R"({"surveyResults": {"concerns": {"text_and_calls": true, "location": true}}})") << true
        << QByteArray("GB") << "concernTile_activationConcernTextAndCalls" << false;
    QTest::newRow("no profile, flag off")
        << QByteArray("walk@example.com") << QByteArray() << false << QByteArray("US") << "activationFirstButton" << false;
  }
  void theWalkthroughFollowsTheProfileAndTheCountry() {
    QFETCH(QByteArray, email);
    QFETCH(QByteArray, profile);
    QFETCH(bool, ctaFlag);
    QFETCH(QByteArray, country);
    QFETCH(QString, firstPage);
    QFETCH(bool, cta);
    QTemporaryDir dir;
    const QString values = writeRemoteConfig(dir, ctaFlag ? R"({"customer_support_cta_2_1_enabled": true})" : "{}");
    QVERIFY(!values.isEmpty());
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir, {"--remote-config", values});
    if (!profile.isEmpty()) QVERIFY(ask(control, "web-profile " + email + " " + profile));
    QVERIFY(ask(control, "geo-country " + country));
    QVERIFY(ask(control, "account " + email));
    enterByCode(host, control, email);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"" + firstPage.toUtf8() + "\""), 15000);
    if (firstPage != QLatin1String("ReadyToStartPage")) walkToTheReadyPage(control);
    QVERIFY(ask(control, "tap activationStartScanButton"));
    QTRY_VERIFY_WITH_TIMEOUT(topPage(control) == QLatin1String("CtaPage") || topPage(control) == QLatin1String("DashboardPage"),
                             30000);
    QCOMPARE(topPage(control) == QLatin1String("CtaPage"), cta);
    if (cta) {
      QVERIFY(ask(control, "tap ctaClose"));
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    }
    // The dashboard offers it too: never a second time.
    QTest::qWait(1000);
    QCOMPARE(topPage(control), QStringLiteral("DashboardPage"));
    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    QCOMPARE(log.contains("analytics: SkipOnboarding"), firstPage == QLatin1String("ReadyToStartPage"));
    QCOMPARE(log.count("analytics: CTAWebShown"), cta ? 1 : 0);
    QVERIFY2(!log.contains("analytics: CTAInApp3PageShown"), qPrintable(log));
    if (cta) QVERIFY(log.contains("analytics: CTAWebClosePressed"));
    if (firstPage.startsWith(QLatin1String("concernTile"))) QVERIFY(log.contains("analytics: ShowInitialPage {\"concernsCount\":2}"));
  }

  // A restart 2 s into the walkthrough's scanning page, where the session is not kept (no
  // keyring): the scan of all features had ended, so the kept signed-in state builds the
  // dashboard's root page first, covered at once by the sign-in route. That covered page
  // offers nothing: no call-to-action over the sign-in pages and no spent alarm
  // announcement. After the sign-in the dashboard offers the call-to-action with the
  // signed-in total ("Low" 10, the breach monitor's), then the announcement shows.
  void aRestartDuringTheFirstScanOffersNothingSignedOut() {
    QTemporaryDir dir;
    const QString values = writeRemoteConfig(dir, R"({"customer_support_cta_2_1_enabled": true})");
    QVERIFY(!values.isEmpty());
    {
      QProcess host;
      QLocalSocket control;
      startAtSignIn(host, control, dir, {"--remote-config", values});
      signUpByCode(host, control, "restart@example.com");
      QVERIFY(ask(control, "tap activationStartScanButton"));
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ScanningPage"), 10000);
      QTest::qWait(2000);
      QCOMPARE(topPage(control), QStringLiteral("ScanningPage"));
      quitHost(host, control);
    }
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir, {"--remote-config", values});
    QTest::qWait(3000);
    QVERIFY2(!itemsText(control).contains("\"CtaPage\""), itemsText(control).constData());
    QVERIFY(itemsText(control).contains("restart@example.com"));
    enterByCode(host, control, {});
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("CtaPage"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("Your Anti-spy score is 10%"), 10000);
    QVERIFY(ask(control, "tap ctaClose"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"theftAlarmAnnouncementGotIt\""), 10000);
    const QString log = quitHost(host, control);
    QCOMPARE(log.count("analytics: CTAInApp3PageShown"), 1);
    QVERIFY(!log.contains("analytics: CTAWebShown"));
  }

  // The device profile decides the device check: the tile after the scan of all features and
  // the page behind its button (the tutorial first, finished at once), and the commands
  // report the jailbreak answer and the latest-version files.
  void theDeviceCheckFollowsTheProfile_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("page");
    QTest::newRow("old OS") << QByteArray(R"({"modelId": "iPhone14,2", "osVersion": "16.7.9",
                                              "latestIosVersions": {"HT213781": "16.7.10"}})")
                            << "Device at risk" << "The iOS version is out of date.";
    QTest::newRow("current OS") << QByteArray("{}") << "Device protected" << "The iOS version is up to date.";
    QTest::newRow("unsupported model") << QByteArray(R"({"modelId": "iPhone17,1", "osVersion": "18.1"})")
                                       << "Device protected" << "The iOS version is up to date.";
    QTest::newRow("jailbroken") << QByteArray(R"({"jailbroken": true})") << "Device at risk"
                                << "Device is jailbroken.";
    QTest::newRow("unreachable version file") << QByteArray(R"({"latestIosVersions": {"HT213781": null}})")
                                              << "Check failed" << "The iOS version couldn";
    QTest::newRow("failing jailbreak check") << QByteArray(R"({"jailbroken": "fail"})") << "Check failed"
                                             << "The jailbreak check couldn";
    // A risk the App knows outranks a check that could not be done; a latest version beyond a
    // machine word (2^64 + 17) is newer than the phone's 17.5.1.
    QTest::newRow("update due, failing jailbreak check")
        << QByteArray(R"({"latestIosVersions": {"HT213781": "18446744073709551633.5.1"}, "jailbroken": "fail"})")
        << "Device at risk" << "The iOS version is out of date.";
  }
  void theDeviceCheckFollowsTheProfile() {
    QFETCH(QByteArray, profile);
    QFETCH(QString, tile);
    QFETCH(QString, page);
    QTemporaryDir dir;
    const QString profileFile = writeProfile(dir, profile);
    QVERIFY(!profileFile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profileFile});
    signUpToTheDashboard(host, control, "dev@example.com");
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(itemsText(control)).contains(tile), 10000);
    QVERIFY(ask(control, "scroll dashboardList"));
    QVERIFY(ask(control, "tap systemCheckAreaButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"tutorialFinish\""), 10000);
    QVERIFY(ask(control, "tap tutorialFinish"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"SystemCheckPage\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(itemsText(control)).contains(page), 10000);

    const QJsonObject jailbreak = askHost(control, "jailbreak no").value("result").toObject();
    QCOMPARE(jailbreak.value("answer").toString(), QStringLiteral("no"));
    QVERIFY(jailbreak.value("checks").toInt() >= 2);
    const QJsonObject files = askHost(control, "latest-ios HT213407 17.0").value("result").toObject();
    QCOMPARE(files.value("HT213407").toString(), QStringLiteral("17.0"));
    QVERIFY(!askHost(control, "jailbreak maybe").value("error").toString().isEmpty());
    const QString log = quitHost(host, control);
    QVERIFY2(log.contains("analytics: OperationSystemUpdateStatus"), qPrintable(log));
    QVERIFY(log.contains("analytics: WhatsDeviceSystemCheckCheckDeviceNowClick"));
  }

  // A jailbreak check that cannot be done reads as such, never as safe: the page opened from
  // the dashboard tile says so and offers to scan again, which shows the answer once the
  // device gives one. The walkthrough's scan with that check counts as the first scan: after
  // a restart (the session lasts one run here) the next sign-in, with the check still failing
  // and a latest-version file that holds a web page, opens the dashboard. Each failed check is
  // reported by the check alone, never as a failed scan of all features (the web page in no
  // report, log or event), and nothing is set aside.
  void aFailedJailbreakCheckIsScannedAgainByTouch() {
    QTemporaryDir dir;
    QString profile = writeProfile(dir, R"({"jailbroken": "fail"})");
    QVERIFY(!profile.isEmpty());
    {
      QProcess host;
      QLocalSocket control;
      startDriven(host, control, dir, {"--device-profile", profile});
      signUpToTheDashboard(host, control, "jail@example.com");
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
      QVERIFY(ask(control, "scroll dashboardList"));
      QVERIFY(ask(control, "tap systemCheckAreaButton"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"tutorialFinish\""), 10000);
      QVERIFY(ask(control, "tap tutorialFinish"));
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"SystemCheckPage\""), 10000);
      QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(itemsText(control)).contains("The jailbreak check couldn"),
                               10000);
      QVERIFY(!QString::fromUtf8(itemsText(control)).contains("Device isn"));
      QVERIFY(itemsText(control).contains("\"systemCheckScanAgain\""));

      QVERIFY(ask(control, "jailbreak no"));
      QVERIFY(ask(control, "tap systemCheckScanAgain"));
      QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(itemsText(control)).contains("Device isn"), 10000);
      QVERIFY(!itemsText(control).contains("\"systemCheckScanAgain\""));
      QVERIFY(ask(control, "back"));
      QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(itemsText(control)).contains("Device protected"), 10000);
      const QString log = quitHost(host, control);
      QVERIFY2(log.contains("analytics: ButtonSystemCheckScanAgainPressed"), qPrintable(log));
    }
    if (QTest::currentTestFailed()) return;
    // The crash reports: [error type, breadcrumb of the report] each.
    const auto reports = [&dir] {
      QFile file(dir.filePath("device/application-support/crash_events.jsonl"));
      QList<QStringList> read;
      if (!file.open(QIODevice::ReadOnly)) return read;
      for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.isEmpty()) continue;
        const QJsonArray crumbs = event.value("breadcrumbs").toArray();
        read.append({event.value("errorType").toString(),
                     crumbs.isEmpty() ? QString() : crumbs.last().toObject().value("message").toString()});
      }
      return read;
    };
    const auto described = [](const QList<QStringList>& reported) {
      QStringList lines;
      for (const QStringList& report : reported) lines.append(report.join(" after "));
      return lines.join("; ");
    };
    // The start-up check, the walkthrough's scan and the scan as the page opens.
    const QList<QStringList> firstRun = reports();
    const QStringList jailbreakFailure{"kestrix::platform::PlatformException", "jailbreak check"};
    QVERIFY2(firstRun.count(jailbreakFailure) == 3, qPrintable(described(firstRun)));

    profile = writeProfile(dir, R"({"jailbroken": "fail",
                                    "latestIosVersions": {"HT213781": "<html><body>Maintenance</body></html>"}})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir, {"--device-profile", profile});
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("jail@example.com"), 10000);
    enterByCode(host, control, {});
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(itemsText(control)).contains("Check failed"), 10000);
    const QString log = quitHost(host, control);
    QVERIFY(!log.contains("ActivationFlowPage"));
    QVERIFY2(log.contains(R"(analytics: OperationSystemUpdateStatus {"needUpdate":false,"newVersion":"1.0.0",)"),
             qPrintable(log));
    QVERIFY(!log.contains("Maintenance"));
    // The start-up checks alone.
    const QList<QStringList> secondRun = reports().mid(firstRun.size());
    QVERIFY2(secondRun == (QList<QStringList>{jailbreakFailure, {"kestrix::core::FormatException", ""}}) ||
                 secondRun == (QList<QStringList>{{"kestrix::core::FormatException", ""}, jailbreakFailure}),
             qPrintable(described(secondRun)));
    for (const QStringList& report : firstRun) QVERIFY(report.last() != "scan of all features");
    QFile file(dir.filePath("device/application-support/crash_events.jsonl"));
    QVERIFY(file.open(QIODevice::ReadOnly) && !file.readAll().contains("Maintenance"));
    QDirIterator aside(dir.filePath("device"), {"*.aside-*"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!aside.hasNext(), qPrintable(aside.next()));
  }

  // On the default profile the phone is on a home network: of the seven devices that answer
  // the sweep, the two cameras are suspicious and the router, the laptop, the second phone,
  // the TV and the phone itself trusted. A profile's own address gets the same network
  // around it (the router, whose place the phone takes, at .23).
  void theCameraDetectorSweepsTheHomeNetwork_data() {
    QTest::addColumn<QByteArray>("address");  // the profile's "wifiIPv4"; empty: none
    QTest::addColumn<QString>("phone");
    QTest::newRow("its own address") << QByteArray() << "192.168.1.23";
    QTest::newRow("the profile's address") << QByteArray("10.254.254.1") << "10.254.254.1";
  }

  void theCameraDetectorSweepsTheHomeNetwork() {
    QFETCH(QByteArray, address);
    QFETCH(QString, phone);
    QTemporaryDir dir;
    const QByteArray wifi = address.isEmpty() ? QByteArray() : "\"wifiIPv4\": \"" + address + "\", ";
    const QString profile = writeProfile(dir, "{" + wifi + R"("location": "granted", "localNetwork": "granted"})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profile});
    const QJsonObject network = askHost(control, "network");
    if (!network.value("ok").toBool()) host.waitForFinished(10000);
    const QString start = hostLog(host);
    if (const qsizetype notPlayed = start.indexOf("The home Wi-Fi network"); notPlayed >= 0) {
      QSKIP(qPrintable(start.mid(notPlayed).section(u'\n', 0, 0)));
    }
    QCOMPARE(network.value("result").toObject().value("wifiIPv4").toString(), phone);
    walkIntoTheCameraDetector(host, control);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"SpyCamDetectorPage\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"spyCamScanningView\""), 15000);
    QVERIFY2(!itemsText(control).contains("\"spyCamCannotCheckView\""), "the host's own network allows an ICMP socket");
    const QByteArray results = itemsText(control);
    QVERIFY(results.contains("\"suspiciousDevice1\"") && results.contains("\"suspiciousDevice2\""));
    QVERIFY(!results.contains("\"suspiciousDevice3\""));
    QVERIFY(results.contains("\"trustedDevice1\"") && results.contains("\"trustedDevice5\""));
    QVERIFY(!results.contains("\"trustedDevice6\""));
    // The trusted group, then the suspicious one.
    QVERIFY(results.indexOf("\"trustedDevice5\"") < results.indexOf("\"spyCamSuspiciousLabel\""));
    QVERIFY(results.indexOf("\"spyCamSuspiciousLabel\"") < results.indexOf("\"suspiciousDevice1\""));
    // The web engine loads with the first camera's page, not before.
    const auto webEngineLoaded = [&host] {
      QFile maps(QStringLiteral("/proc/%1/maps").arg(host.processId()));
      return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
    };
    QVERIFY(!webEngineLoaded());
    QVERIFY(ask(control, "tap suspiciousDevice1"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spyCamSuspiciousSheet\""), 10000);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtWebEngine/qmldir"))) {
      QVERIFY(itemsText(control).contains("\"spyCamDevicePageLink\""));
      QSKIP("The web engine is not installed here: the sheet links to the page instead");
    }
    QVERIFY(itemsText(control).contains("\"spyCamDevicePage\""));
    QVERIFY(webEngineLoaded());
    QVERIFY(ask(control, "tap spyCamSheetClose"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"spyCamSuspiciousSheet\""), 10000);
    quitHost(host, control);
  }

  // With "wifiNetwork": "loopback" the detector sweeps this machine's loopback network (the
  // Wi-Fi address is 127.0.0.1): the local servers' two cameras are suspicious, every other
  // host trusted; the views follow the connection and the permissions changed through the
  // control interface. The network's name, which looks like markup naming a local file as a
  // picture, is shown as it is, and the App opens no file for it.
  void theCameraDetectorFindsTheLocalCameras() {
    QTemporaryDir dir;
    const QString notAPicture = writeFile(dir, "not-a-picture", "text");
    const QString wifiName =
        "<b>Bold</b><img src=\"" + QUrl::fromLocalFile(notAPicture).toString() + "\"> &amp; Café";
    const QString profile = writeProfile(
        dir, QJsonDocument(QJsonObject{{"wifiNetwork", "loopback"}, {"wifiName", wifiName}, {"location", "granted"},
                                       {"localNetwork", QJsonObject{{"status", "denied"}}}})
                 .toJson());
    QVERIFY(!notAPicture.isEmpty() && !profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profile});
    walkIntoTheCameraDetector(host, control);
    // Local-network access is missing: the permission sheet waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spyCamPermissionStep\""), 10000);
    QVERIFY(ask(control, "permission localNetwork granted"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"SpyCamDetectorPage\""), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(control, "spyCamNetworkName"), wifiName, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"spyCamScanningView\""), 15000);
    if (itemsText(control).contains("\"spyCamCannotCheckView\"")) QSKIP("This machine allows no ICMP socket");
    // The list makes only the cards near the window: the first ones at the top, the last
    // trusted one and the two cameras once it is scrolled to its end (the rows a list makes
    // later paint after the others, so their order is checked by position in the screens' test).
    const QByteArray top = itemsText(control);
    QVERIFY(top.contains("\"trustedDevice1\"") && !top.contains("\"trustedDevice253\""));
    QVERIFY(ask(control, "scroll spyCamResultsView"));
    const QByteArray end = itemsText(control);
    QVERIFY(end.contains("\"suspiciousDevice1\"") && end.contains("\"suspiciousDevice2\""));
    QVERIFY(!end.contains("\"suspiciousDevice3\"") && !end.contains("\"trustedDevice254\""));
    QVERIFY(end.contains("\"trustedDevice253\"") && end.contains("\"spyCamSuspiciousLabel\""));

    QVERIFY(ask(control, "network none"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spyCamNoWifiView\""), 10000);
    QVERIFY(ask(control, "network wifi"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"trustedDevice1\""), 10000);
    QVERIFY(ask(control, "scroll spyCamResultsView"));
    QVERIFY(itemsText(control).contains("\"suspiciousDevice2\""));
    // Access withdrawn: the next opening stops at the permission sheet, which its close icon
    // closes without opening the page.
    QVERIFY(ask(control, "permission localNetwork denied"));
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"SpyCamDetectorPage\""), 10000);
    QVERIFY(ask(control, "scroll dashboardList"));
    QVERIFY(ask(control, "tap spyCamScan"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spyCamPermissionStep\""), 10000);
    QVERIFY(ask(control, "tap spyCamPermissionClose"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"spyCamPermissionStep\""), 10000);
    QVERIFY(!itemsText(control).contains("\"SpyCamDetectorPage\""));
    const QString log = quitHost(host, control);
    QVERIFY2(log.contains("analytics: SpyCamScanStarted"), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("not-a-picture")), qPrintable(log));
    // An address the loopback network does not hold stops the start.
    const QString elsewhereProfile = writeProfile(dir, R"({"wifiNetwork": "loopback", "wifiIPv4": "10.254.254.1"})");
    const Run elsewhere = runHost(dir.filePath("device"), {"--device-profile", elsewhereProfile});
    QCOMPARE(elsewhere.exitCode, 2);
    QVERIFY2(elsewhere.errors.contains("The host cannot start: The device profile " + elsewhereProfile +
                                       R"(: "wifiIPv4" "10.254.254.1" is not on)"),
             qPrintable(elsewhere.errors));
  }

  // The setup guides by touch: the tile opens the tutorial, "Set up now" the areas page; a
  // guide marked done praises and closes; the push action opens the guides again.
  void theSetupGuidesAreMarkedByTouch() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    signUpToTheDashboard(host, control, "lena@example.com");
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"antiSpySetupSetUp\""), 10000);
    QVERIFY(ask(control, "tap antiSpySetupSetUp"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"antiSpySetupTutorial\""), 10000);
    QVERIFY(ask(control, "tap tutorialFinish"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"manualArea0\""), 10000);
    QVERIFY(ask(control, "tap manualArea0"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"manualCategory0\""), 10000);
    QVERIFY(ask(control, "tap manualCategory0"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"manualStepsDone\""), 10000);
    QVERIFY(ask(control, "tap manualStepsDone"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"praiseBar\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"ManualStepsPage\""), 10000);
    // The praise outlives the steps page that asked for it only for its own 3 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"praiseBar\""), 10000);
    QCOMPARE(topPage(control), QStringLiteral("ManualCategoriesPage"));
    QVERIFY(ask(control, "back"));
    QVERIFY(ask(control, "back"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    QVERIFY(ask(control, "push open_recommendation_page"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"AntiSpySetupPage\""), 10000);

    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(log.contains("analytics: WhatsAntiSpySetupSetupNowClick"), qPrintable(log));
    QVERIFY(log.contains("analytics: AreaClicked {\"areaName\":\"texts and calls\"}"));
    QVERIFY(log.contains("analytics: ButtonDonePressed"));
  }

  // The unlock catcher by touch. On a phone without a front camera the switch says so at once,
  // before camera access is asked for; without camera access it opens the tutorial; with
  // it but no front camera arming fails and the tile says so; with both, a lock and an
  // unlock take one picture with the simulated front camera and send the App away. Back in
  // front, the tile shows the new record, and opening the photo from the history page marks
  // it reviewed (coming back from it asks once for a rating, which the phone's back closes
  // before the history page). The picture stays in the App's documents and never reaches the log.
  void theUnlockCatcherCatchesAnUnlock() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    signUpToTheDashboard(host, control, "uma@example.com");
    QVERIFY(ask(control, "scroll dashboardList"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"screenUnlockSwitch\""), 10000);
    QVERIFY(ask(control, "camera back"));
    QVERIFY(ask(control, "tap screenUnlockSwitch"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("This phone has no front camera"), 10000);
    QVERIFY(!itemsText(control).contains("\"screenUnlockTutorial\""));
    QVERIFY(ask(control, "camera frontAndBack"));
    QVERIFY(ask(control, "tap screenUnlockSwitch"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"screenUnlockTutorial\""), 10000);
    QVERIFY(!itemsText(control).contains("This phone has no front camera"));
    QVERIFY(ask(control, "tap screenUnlockTutorialClose"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"screenUnlockTutorial\""), 10000);

    QVERIFY(ask(control, "permission camera granted"));
    QCOMPARE(askHost(control, "camera back").value("result").toObject().value("cameras").toString(), "back");
    QVERIFY(ask(control, "tap screenUnlockSwitch"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("This phone has no front camera"), 10000);
    QVERIFY(!askHost(control, "camera sideways").value("ok").toBool());
    QVERIFY(ask(control, "camera frontAndBack"));
    QVERIFY(ask(control, "tap screenUnlockSwitch"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"screenUnlockManual\""), 10000);

    QVERIFY(ask(control, "lock"));
    QVERIFY(ask(control, "unlock"));
    const auto shots = [&control] {
      return askHost(control, "camera").value("result").toObject().value("shots").toArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(shots().size(), 1, 10000);
    QCOMPARE(shots().at(0).toObject().value("camera").toString(), "1");
    QVERIFY(shots().at(0).toObject().value("bytes").toInt() > 1000);
    // Disarmed, the App sends itself away right after; a person brings it back.
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"screenUnlockManual\""), 10000);
    QTest::qWait(300);
    QVERIFY(ask(control, "foreground"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("NEW RECORD"), 10000);

    QVERIFY(ask(control, "tap screenUnlockPhotosOff"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"unlockImageTile\""), 10000);
    QVERIFY(ask(control, "tap unlockImageTile"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"imageDetailsPhoto\""), 10000);
    // Back from the photo, the history page asks once for a rating; the phone's back closes
    // the rating dialog, then the history page, and nothing is left over the dashboard.
    QVERIFY(ask(control, "tap appReviewBackButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"reviewLater\""), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"RatingDialogPage\""), 10000);
    QCOMPARE(topPage(control), QStringLiteral("ScreenUnlockPage"));
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("1 RECORD"), 10000);
    QVERIFY(ask(control, "tap bottomBarSettings"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"dashboardSettingsTab\""), 10000);
    QDirIterator photos(dir.filePath("device"), QDir::Files, QDirIterator::Subdirectories);
    QStringList stored;
    while (photos.hasNext()) {
      const QString path = photos.next();
      if (path.contains("_images/")) stored << path.section(u'/', -2);
    }
    stored.sort();
    QCOMPARE(stored.size(), 2);
    QVERIFY(stored.at(0).startsWith("reviewed_images/") && stored.at(1).startsWith("unlocked_images/"));
    const QString log = quitHost(host, control);
    QVERIFY2(log.contains("analytics: TakePicture"), qPrintable(log));
    QVERIFY(!log.contains("dW1hQGV4YW1wbGUuY29t"));
    QCOMPARE(notPrivateUnder(dir.filePath("device")), QStringList());
  }

  // A keychain that refuses every request costs the stored sign-in for one run, not the
  // start: the App opens signed out, a sign-up works for that run, and the failure is reported.
  void aLockedKeychainStillLetsTheUserSignIn() {
    QTemporaryDir dir;
    const QString profile = writeProfile(dir, R"({"keychain": "locked"})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profile});
    signUpByCode(host, control, "locked@example.com");

    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(log.contains("keychain is locked") && log.contains("analytics: LogWithCodeSuccess"), qPrintable(log));
    QVERIFY(!QFile::exists(dir.filePath("device/application-support/sensitives_account_info_box_key.box")));
    QFile reports(dir.filePath("device/application-support/crash_events.jsonl"));
    QVERIFY(reports.open(QIODevice::ReadOnly));
    const QByteArray reported = reports.readAll();
    QVERIFY(reported.contains("EncryptionKeyError"));
    QVERIFY(!reported.contains("MainError"));
  }

  // The device keeps each permission's answer: the profile sets them, the App's start-up
  // prompts (tracking, notifications) answer them, and "permission" changes them as a person
  // does in the system settings.
  void permissionsFollowTheProfileThePromptsAndTheControl() {
    QTemporaryDir dir;
    const QString profile = writeProfile(dir, R"({"appTrackingTransparency": "granted", "camera": {"status": "denied"},
                      "notificationPromptAnswer": "denied"})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir, {"--device-profile", profile});
    const auto ask = [&control](const QByteArray& line) { return askHost(control, line); };

    QCOMPARE(ask("permission").value("result").toObject(),
             (QJsonObject{{"appTrackingTransparency", "granted"}, {"camera", "denied"}, {"location", "notDetermined"},
                          {"localNetwork", "notDetermined"}, {"notification", "denied"}}));
    QCOMPARE(ask("permission location granted").value("result").toObject().value("location"), "granted");
    QCOMPARE(ask("permission notification provisional").value("result").toObject().value("notification"),
             "provisional");
    const auto refusal = [&ask](const QByteArray& line) { return ask(line).value("error").toString(); };
    QCOMPARE(refusal("permission location maybe"),
             "Unknown status 'maybe'. Known: denied, granted, restricted, limited, permanentlyDenied, provisional, "
             "notDetermined. Usage: permission [<permission> <status>]");
    QVERIFY(refusal("permission telepathy granted")
                .startsWith("Unknown permission 'telepathy'. Known: appTrackingTransparency, camera, location, "
                            "localNetwork, notification."));
    QVERIFY(refusal("permission notification restricted").contains("granted, denied, provisional or notDetermined"));
    QVERIFY(refusal("permission location").startsWith("Name a permission and its status."));
    QVERIFY(ask("quit").value("ok").toBool());
    QVERIFY(host.waitForFinished(30000));
  }

  // The analytics events reach the four local vendor logs, and the device profile's
  // install-conversion data reaches install attribution (whose report the social log shows).
  void eventsReachTheLocalVendorLogs() {
    QTemporaryDir dir;
    const QString profile = writeProfile(dir, R"({"attributionConversionData": {"status": "success",
                      "payload": {"af_status": "Non-organic", "media_source": "ads", "campaign": "spring"}}})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profile});
    auto logOf = [&dir](const char* name) {
      QFile file(dir.filePath(QStringLiteral("device/application-support/") + name));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logOf("mixpanel_calls.jsonl").contains(R"("eventName":"SessionStarted")"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(logOf("firebase_analytics_calls.jsonl").contains(R"("call":"logAppOpen")"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(logOf("appsflyer_calls.jsonl").contains(R"("eventName":"af_app_opened")"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(logOf("facebook_app_events_calls.jsonl").contains(R"("name":"fb_mobile_activate_app")"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(logOf("facebook_app_events_calls.jsonl").contains("OnAttributionReceived") &&
                                 logOf("facebook_app_events_calls.jsonl").contains("Non-organic"),
                             10000);
    quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    QCOMPARE(notPrivateUnder(dir.filePath("device")), QStringList());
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

    QVERIFY(ask("account " + address));
    QVERIFY(ask("tap loginEmailField") && ask("type " + address));
    QVERIFY(ask("tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginCodePage\""), 10000);
    QString code;
    QTRY_VERIFY_WITH_TIMEOUT(!(code = readCode(dir.filePath("stderr.txt"))).isEmpty(), 10000);
    QVERIFY(ask("tap codeBox0") && ask("type " + code.toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 10000);
    QVERIFY(ask("quit"));
    QVERIFY(host.waitForFinished(30000));

    QByteArray output;
    for (const char* name : {"stdout.txt", "stderr.txt"}) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      output += file.readAll();
    }
    QVERIFY2(output.contains("analytics: LogWithCodeSuccess"), "the sign-up did not run");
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

  void accountsOutliveARestartUnlessTheServicesStartFresh() {
    QTemporaryDir dir;
    // Runs the host on the same data directory and signs in (or up) by code; a sign-in to
    // an address without account ends on the first page with its error.
    const auto submitLogin = [&dir](const QStringList& options, bool signUp, const QByteArray& expected) {
      QProcess host;
      QLocalSocket control;
      startAtSignIn(host, control, dir, options);
      const auto ask = [&control](const QByteArray& line) { return askHost(control, line).value("ok").toBool(); };
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
      if (signUp) QVERIFY(ask("account ann@example.com"));
      if (expected == "ActivationFlowPage") {
        enterByCode(host, control, signUp ? "ann@example.com" : QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QString::fromLatin1(expected), 10000);
      } else {
        QVERIFY(ask("tap loginSubmitButton"));
        QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains(expected), 10000);
      }
      QVERIFY(ask("quit"));
      QVERIFY(host.waitForFinished(30000));
    };
    submitLogin({}, true, "ActivationFlowPage");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(QFile::permissions(dir.filePath("device/local-accounts.json")),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    submitLogin({}, false, "ActivationFlowPage");
    if (QTest::currentTestFailed()) return;
    submitLogin({"--fresh-services"}, false, "find your account");
  }

  // A start refused for its options, its device profile, its control socket or a file the
  // local services kept ends at once (status 2) with one line naming the file, the key where
  // one is to blame, and why, before anything touches the data directory: with or without
  // --fresh-services the accounts, monitored addresses and lock file kept there stay byte for
  // byte and mode for mode, nothing is added, and a missing directory stays missing.
  void aRefusedStartLeavesTheDataDirectoryAsItWas_data() {
    QTest::addColumn<QByteArray>("given");      // written to <dir>/given.json, or to `damaged`
    QTest::addColumn<QStringList>("options");   // %1: the test's directory
    QTest::addColumn<QString>("refusal");       // the line after "The host cannot start: "; %1 as above
    // A file of the data directory that `given` replaces, or "<file> -> <target>" that a
    // symbolic link to the target replaces: --fresh-services forgets it, and a missing
    // directory holds none, so only a start on the directory without it is refused.
    QTest::addColumn<QString>("damaged");
    const QStringList asProfile{"--device-profile", "%1/given.json"};
    const QString profile = QStringLiteral("The device profile %1/given.json");
    QTest::newRow("control path, a folder") << QByteArray("{}") << QStringList{"--control", "%1"}
                                            << "%1 cannot be the control socket: it is a directory" << QString();
    QTest::newRow("control path, a socket another host answers on")
        << QByteArray("{}") << QStringList{"--control", "%1/answering.sock"}
        << "%1/answering.sock cannot be the control socket: another process answers on it" << QString();
    QTest::newRow("control path, empty") << QByteArray("{}") << QStringList{"--control", ""}
                                         << "The control socket's path (--control) is empty" << QString();
    QTest::newRow("data directory, empty") << QByteArray("{}") << QStringList{"--data-dir", ""}
                                           << "The data directory (--data-dir) is empty" << QString();
    QTest::newRow("control path, in a folder that does not exist")
        << QByteArray("{}") << QStringList{"--control", "%1/missing/control.sock"}
        << "%1/missing/control.sock cannot be the control socket: its folder does not exist" << QString();
    QTest::newRow("local accounts, invalid JSON")
        << QByteArray(R"({"users": [)") << QStringList()
        << "The local accounts file %1/device/local-accounts.json is not valid JSON: unterminated array at line 1, column 12"
        << "local-accounts.json";
    // Every file is read up to a bound, so a device that never ends is refused at once.
    QTest::newRow("local accounts, a link to /dev/zero")
        << QByteArray() << QStringList()
        << "The local accounts file %1/device/local-accounts.json holds more than 8 MiB"
        << "local-accounts.json -> /dev/zero";
    QTest::newRow("local breach monitor, a link to /dev/urandom")
        << QByteArray() << QStringList()
        << "The local breach-monitor file %1/device/local-breach-monitor.json holds more than 8 MiB"
        << "local-breach-monitor.json -> /dev/urandom";
    QTest::newRow("profile, /dev/zero") << QByteArray() << QStringList{"--device-profile", "/dev/zero"}
                                        << "The device profile /dev/zero holds more than 8 MiB" << QString();
    QTest::newRow("settings, /dev/urandom") << QByteArray() << QStringList{"--settings", "/dev/urandom"}
                                            << "The settings file /dev/urandom holds more than 8 MiB" << QString();
    QTest::newRow("remote configuration, /dev/zero")
        << QByteArray() << QStringList{"--remote-config", "/dev/zero"}
        << "The remote configuration file /dev/zero holds more than 8 MiB" << QString();
    // What the services would leave out of a file is never left out, then written over.
    const QString notAsKept = QStringLiteral(" is not as the local services keep it: ");
    QTest::newRow("local accounts, a user's address a number")
        << QByteArray(R"({"users": [{"email": 5, "id": "u1", "createdAt": "2026-01-01T00:00:00.000Z", "sids": []}],)"
                      R"( "sessions": []})")
        << QStringList() << "The local accounts file %1/device/local-accounts.json" + notAsKept + "users[0].email is not a text"
        << "local-accounts.json";
    QTest::newRow("local accounts, an empty object")
        << QByteArray("{}") << QStringList()
        << "The local accounts file %1/device/local-accounts.json" + notAsKept + "users is not an array"
        << "local-accounts.json";
    QTest::newRow("local breach monitor, an item without its address")
        << QByteArray(R"({"nextItem": 1, "accounts": [{"account": "a@example.com", "items": [{"id": "si-1"}]}]})")
        << QStringList()
        << "The local breach-monitor file %1/device/local-breach-monitor.json" + notAsKept +
               "accounts[0].items[0].email is not a text"
        << "local-breach-monitor.json";
    QTest::newRow("local breach monitor, not an object")
        << QByteArray("[1, 2]") << QStringList()
        << "The local breach-monitor file %1/device/local-breach-monitor.json is not a JSON object"
        << "local-breach-monitor.json";
    QTest::newRow("appVersion, a line break")
        << QByteArray(R"({"appVersion": "1.0\r\nX-Other: 1"})") << asProfile
        << profile + R"(: "appVersion" holds a line break, NUL or other control character, which the request )"
                     "header that carries it cannot"
        << QString();
    QTest::newRow("initialPushAction, not one of the App's")
        << QByteArray(R"({"initialPushAction": "open_settings_page"})") << asProfile
        << profile + R"(: "initialPushAction" is not one of the App's push actions: open_breaches_list_page, )"
                     "open_os_update_page, open_jailbreak_page, open_recommendation_page, open_spyware_scan_page, "
                     "open_screen_unlock_page"
        << QString();
    QTest::newRow("machineIdPath, an endless file")
        << QByteArray(R"({"machineIdPath": "/dev/zero"})") << asProfile
        << profile + R"(: "machineIdPath" names a file that does not hold a machine id (32 hexadecimal digits )"
                     "on one line)"
        << QString();
    QTest::newRow("profile, a folder") << QByteArray("{}") << QStringList{"--device-profile", "%1"}
                                       << "The device profile %1 is a folder" << QString();
    QTest::newRow("settings, a folder") << QByteArray("{}") << QStringList{"--settings", "%1"}
                                        << "The settings file %1 is a folder" << QString();
    QTest::newRow("remote configuration, a folder") << QByteArray("{}") << QStringList{"--remote-config", "%1"}
                                                    << "The remote configuration file %1 is a folder" << QString();
    QTest::newRow("profile, null") << QByteArray("null") << asProfile << profile + " is not a JSON object"
                                   << QString();
    QTest::newRow("settings, a text") << QByteArray(R"("x")") << QStringList{"--settings", "%1/given.json"}
                                      << "The settings file %1/given.json is not a JSON object" << QString();
    QTest::newRow("jailbroken, a number") << QByteArray(R"({"jailbroken": 1})") << asProfile
                                          << profile + R"(: "jailbroken" is not true, false, null or "fail")"
        << QString();
    QTest::newRow("wifiIPv4, no address")
        << QByteArray(R"({"wifiIPv4": "not-an-ip"})") << asProfile
        << profile + R"(: "wifiIPv4" is not an IPv4 address in dotted form (as "192.168.1.23") or null)" << QString();
    QTest::newRow("wifiIPv4, off the loopback network")
        << QByteArray(R"({"wifiNetwork": "loopback", "wifiIPv4": "10.254.254.1"})") << asProfile
        << profile + R"(: "wifiIPv4" "10.254.254.1" is not on the loopback network (127.0.0.0/8) that )"
                     R"("wifiNetwork": "loopback" plays, and the App's sweep of its /24 would leave this machine)"
        << QString();
    QTest::newRow("wifiIPv4, a network the host cannot play here")
        << QByteArray(R"({"wifiIPv4": "10.254.254.1"})") << asProfile + QStringList{"--open-web-links"}
        << R"(The home Wi-Fi network around the device profile's "wifiIPv4" "10.254.254.1" is not played )"
           "(links open in the desktop's browser), and the loopback network the host would join instead does not "
           "hold it" << QString();
    QTest::newRow("latestIosVersions, an array")
        << QByteArray(R"({"latestIosVersions": ["18.1"]})") << asProfile
        << profile + R"(: "latestIosVersions" is not an object of support articles and their version texts or null )"
                     R"((as {"HT213781": "18.1"}))" << QString();
    const QString notAVersion = profile + R"(: "osVersion" is not a version (numbers separated by dots, as "17.5.1"))";
    QTest::newRow("osVersion, a word") << QByteArray(R"({"osVersion": "garbage"})") << asProfile << notAVersion
        << QString();
    QTest::newRow("osVersion, empty") << QByteArray(R"({"osVersion": ""})") << asProfile << notAVersion << QString();
    QTest::newRow("keychain, misspelt") << QByteArray(R"({"keychain": "lockd"})") << asProfile
                                        << profile + R"(: "keychain" is not "locked")" << QString();
    QTest::newRow("camera, no answer") << QByteArray(R"({"camera": "sometimes"})") << asProfile
                                       << profile + R"(: "camera" has an "answer" that is not one of denied, granted, )"
                                                    "restricted, limited, permanentlyDenied, provisional" << QString();
    QTest::newRow("the App's attribution answer")
        << QByteArray(R"({"attributionConversionData": 3})") << asProfile
        << profile + R"(: "attributionConversionData" is not an object or null)" << QString();
    QTest::newRow("profile, invalid JSON")
        << QByteArray("{\n  \"osVersion\": \"17.5.1\",\n}") << asProfile
        << profile + " is not valid JSON: object is missing after a comma at line 3, column 2" << QString();
    QTest::newRow("profile, not an object") << QByteArray(R"(["osVersion"])") << asProfile
                                            << profile + " is not a JSON object" << QString();
    QTest::newRow("profile, missing") << QByteArray("{}") << QStringList{"--device-profile", "%1/missing.json"}
                                      << "The device profile %1/missing.json does not exist" << QString();
    QTest::newRow("settings, missing") << QByteArray("{}") << QStringList{"--settings", "%1/missing.json"}
                                       << "The settings file %1/missing.json does not exist" << QString();
    QTest::newRow("remote configuration, invalid JSON")
        << QByteArray(R"({"is_new_backend": tru)") << QStringList{"--remote-config", "%1/given.json"}
        << "The remote configuration file %1/given.json is not valid JSON: illegal value at line 1, column 21"
        << QString();
  }
  void aRefusedStartLeavesTheDataDirectoryAsItWas() {
    QFETCH(QByteArray, given);
    QFETCH(QStringList, options);
    QFETCH(QString, refusal);
    QFETCH(QString, damaged);
    QTemporaryDir dir;
    QVERIFY(!writeFile(dir, "given.json", given).isEmpty());
    options.replaceInStrings("%1", dir.path());
    const QString line = "The host cannot start: " + refusal.arg(dir.path());
    // Another host's control socket, answering.
    QLocalServer answering;
    QVERIFY(answering.listen(dir.filePath("answering.sock")));
    // As a user's earlier runs left it (the last one killed, its lock file left behind): an
    // account with its session, two monitored addresses with their breaches, in a directory
    // of the mode the user gave it.
    const QString data = dir.filePath("device");
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther));
    QVERIFY(!writeFile(dir, "device/host.lock", "4242\n").isEmpty());
    QVERIFY(!writeFile(dir, "device/local-accounts.json",
                       R"({"users":[{"id":"5f1c2a","email":"kept@example.com","createdAt":"2024-05-01T10:00:00Z",)"
                       R"("sids":[]}],"sessions":[{"email":"kept@example.com","refreshToken":"rt-1",)"
                       R"("accessToken":"at-1"}]})")
                 .isEmpty());
    QVERIFY(!writeFile(dir, "device/local-breach-monitor.json",
                       R"({"nextItem":2,"accounts":[{"account":"kept@example.com","items":[)"
                       R"({"id":"si-1","email":"kept@example.com","verified":true,)"
                       R"("breaches":[{"id":"b-1","title":"Shop"}]},)"
                       R"({"id":"si-2","email":"second@example.com","verified":false,"breaches":[]}]}]})")
                 .isEmpty());
    if (const QStringList link = damaged.split(" -> "); link.size() == 2) {
      QVERIFY(QFile::remove(data + '/' + link[0]) && QFile::link(link[1], data + '/' + link[0]));
    } else if (!damaged.isEmpty()) {
      QVERIFY(!writeFile(dir, "device/" + damaged, given).isEmpty());
    }
    // The data directory and every entry under it with its mode and bytes.
    const auto kept = [&data] {
      const auto modeOf = [](const QString& path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? QByteArray::number(status.st_mode, 8)
                                                                           : QByteArray("(gone)");
      };
      QMap<QString, QByteArray> entries{{data, modeOf(data)}};
      for (QDirIterator it(data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
           it.hasNext();) {
        QFile file(it.next());
        const bool readable = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly);
        entries.insert(it.filePath(), modeOf(it.filePath()) + ' ' + (readable ? file.readAll() : QByteArray("(folder)")));
      }
      return entries;
    };
    const QMap<QString, QByteArray> before = kept();
    // --fresh-services forgets a damaged file rather than reading it.
    const QList<QStringList> runs =
        damaged.isEmpty() ? QList<QStringList>{{}, {"--fresh-services"}} : QList<QStringList>{{}};
    for (const QStringList& fresh : runs) {
      const Run run = runHost(data, options + fresh);
      QCOMPARE(run.exitCode, 2);
      // The refusal is the host's last word: nothing started before it.
      QVERIFY2(run.errors.endsWith(line + '\n'), qPrintable(run.errors));
      QCOMPARE(kept(), before);
    }
    if (!damaged.isEmpty()) return;
    const Run absent = runHost(dir.filePath("absent"), options);
    QCOMPARE(absent.exitCode, 2);
    QVERIFY(!QFileInfo::exists(dir.filePath("absent")));
  }

  // A profile key that no device service reads (a misspelling) is named at start.
  void namesTheDeviceProfileKeysNothingReads() {
    QTemporaryDir dir;
    const QString profile = writeProfile(
        dir, R"({"osVersion": "17.5.1", "wifiIpv4": "10.0.0.2", "jailbroken": false, "camera": "granted", "colour": 1})");
    const Run run = runHost(dir.filePath("device"), {"--device-profile", profile});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains("Warning: no device service reads these keys of the device profile: colour, wifiIpv4\n"),
             qPrintable(run.errors));
  }

  void refusesASettingsFileThatDoesNotExist() {
    QTemporaryDir dir;
    const QString missing = dir.filePath("settings.json");
    const Run run = runHost(dir.filePath("device"), {"--settings", missing});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("The host cannot start: The settings file " + missing + " does not exist"),
             qPrintable(run.errors));
  }

  // A values file reaches the App while the local servers run: its first launch announces
  // the values. A values file that does not exist, or is not one JSON object, stops the host.
  void remoteConfigValuesReachTheAppBesideTheLocalServices() {
    QTemporaryDir dir;
    const QString values = writeRemoteConfig(dir, R"({"host_check_marker": "seen-7", "is_in_app_flow_enabled": false})");
    QVERIFY(!values.isEmpty());
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir, {"--remote-config", values});
    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(log.contains(QRegularExpression("analytics: RemoteConfigActivated \\{[^\n]*\"host_check_marker\":\"seen-7\"")),
             qPrintable(log));

    const QString missing = dir.filePath("missing.json");
    const Run run = runHost(dir.filePath("device"), {"--remote-config", missing});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("The host cannot start: The remote configuration file " + missing + " does not exist"),
             qPrintable(run.errors));

    for (const auto& [text, why] : {std::pair{"{\"is_new_backend\": tru", "not valid JSON: "}, std::pair{"[true]", "not a JSON object"}}) {
      QVERIFY(!writeRemoteConfig(dir, text).isEmpty());
      const Run malformed = runHost(dir.filePath("device"), {"--remote-config", values});
      QCOMPARE(malformed.exitCode, 2);
      QVERIFY2(malformed.errors.contains("The host cannot start: The remote configuration file " + values + " is " + why),
               qPrintable(malformed.errors));
    }
  }

  // A tutorial clip comes from the local tutorial-video host through the App's file cache;
  // fetched again (the path written with a leading slash this time), its entity tag is
  // answered 304 and the cached file stays as it was.
  void fetchesATutorialClipThroughTheFileCacheTwice() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("videos/mobile/assets"));
    const QByteArray clip(4096, 'v');
    QFile video(dir.filePath("videos/mobile/assets/Fragment_Fixed_1.mp4"));
    QVERIFY(video.open(QIODevice::WriteOnly) && video.write(clip) == clip.size());
    video.close();
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir, {"--tutorial-videos", dir.filePath("videos")});
    const auto statuses = [&control] {
      QList<int> answered;
      for (const QJsonValue request : askHost(control, "tutorial-videos").value("result").toObject().value("requests").toArray()) {
        answered << request.toObject().value("status").toInt();
      }
      return answered;
    };
    const auto cached = [&control] { return askHost(control, "file-cache").value("result").toArray(); };
    const auto contentOf = [&dir](const QJsonObject& file) {
      QFile stored(dir.filePath("device/caches/file_cache/" + file.value("file").toString()));
      return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray("(missing)");
    };

    QVERIFY(ask(control, "file-cache fetch mobile/assets/Fragment_Fixed_1.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(cached().size(), 1, 10000);
    const QJsonObject first = cached()[0].toObject();
    QCOMPARE(statuses(), QList<int>{200});
    QVERIFY(first.value("url").toString().endsWith("/mobile/assets/Fragment_Fixed_1.mp4"));
    QVERIFY(first.value("file").toString().endsWith(".mp4"));
    QVERIFY(!first.value("etag").toString().isEmpty());
    QCOMPARE(contentOf(first), clip);

    QVERIFY(ask(control, "file-cache fetch /mobile/assets/Fragment_Fixed_1.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(statuses(), (QList<int>{200, 304}), 10000);
    const QJsonArray after = cached();
    QCOMPARE(after.size(), 1);
    QCOMPARE(after[0].toObject().value("file"), first.value("file"));
    QCOMPARE(after[0].toObject().value("etag"), first.value("etag"));
    QCOMPARE(contentOf(after[0].toObject()), clip);
    quitHost(host, control);
    QCOMPARE(notPrivateUnder(dir.filePath("device")), QStringList());
  }

  void typesWholeTextAndRefusesUnknownPushActions() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startAtSignIn(host, control, dir);
    // Accents, an emoji and a joined emoji sequence (outside the basic plane).
    const QString typed = QString::fromUtf8("zo\u00eb\U0001F600\U0001F469\u200D\U0001F4BB@example.com");
    QVERIFY(askHost(control, "tap loginEmailField").value("ok").toBool());
    QVERIFY(askHost(control, "type " + typed.toUtf8()).value("ok").toBool());
    QVERIFY2(QString::fromUtf8(itemsText(control)).contains(typed), itemsText(control).constData());

    const QJsonObject unknown = askHost(control, "push open_everything");
    QCOMPARE(unknown.value("ok").toBool(), false);
    const QString error = unknown.value("error").toString();
    QVERIFY2(error.startsWith("Unknown push action 'open_everything'. Actions: open_breaches_list_page, "), qPrintable(error));
    QVERIFY2(error.contains("open_screen_unlock_page"), qPrintable(error));
    QCOMPARE(askHost(control, "push open_breaches_list_page").value("ok").toBool(), true);
    QVERIFY(askHost(control, "quit").value("ok").toBool());
    QVERIFY(host.waitForFinished(30000));
  }

  void capsOutsideInputInItsLog() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    const QString logFile = dir.filePath("host.log");
    host.setStandardErrorFile(logFile);
    startAtSignIn(host, control, dir);
    const QByteArray link = "https://kestrix.app/" + QByteArray(1024 * 1024 - 20, 'a');
    QTRY_VERIFY_WITH_TIMEOUT(askHost(control, "link " + link).value("ok").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(askHost(control, "universal-link " + link).value("ok").toBool(), 10000);
    QVERIFY(askHost(control, "push " + link).value("error").toString().size() < 1000);
    // An unknown command is named cut short beside the list of commands, which grows with the host.
    QVERIFY(!askHost(control, link).value("error").toString().contains(QString(600, u'a')));
    // Both links reach the analytics log, cut short.
    const auto log = [&logFile] {
      QFile file(logFile);
      return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QRegularExpression capped(QStringLiteral("\\.\\.\\. \\(10486\\d\\d characters\\)$"), QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(log().count(capped) >= 2, 10000);
    QVERIFY(askHost(control, "quit").value("ok").toBool());
    QVERIFY(host.waitForFinished(30000));
    QVERIFY(log().contains("DeepLinkReceived {\"link\":\"https://kestrix.app/aaa"));
    for (const QString& line : log().split('\n')) QVERIFY2(line.size() <= 600, qPrintable(line.left(300)));
  }

  // The URL launcher and the clipboard answer from the host's side only: nothing opened and
  // an empty clipboard at start; a profile whose installed URL schemes are unusable stops the host.
  void reportsOpenedLinksAndTheClipboard() {
    QTemporaryDir dir;
    const QString profile = writeProfile(dir, R"({"installedUrlSchemes": ["whatsapp", "mailto"]})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profile});
    const QJsonObject opened = askHost(control, "opened");
    QCOMPARE(opened.value("ok").toBool(), true);
    QCOMPARE(opened.value("result"), QJsonValue(QJsonArray()));
    const QJsonObject clipboard = askHost(control, "clipboard");
    QCOMPARE(clipboard.value("ok").toBool(), true);
    QVERIFY(clipboard.value("result").isNull());
    QVERIFY(askHost(control, "quit").value("ok").toBool());
    QVERIFY(host.waitForFinished(30000));
    QCOMPARE(host.exitCode(), 0);

    QVERIFY(!writeProfile(dir, R"({"installedUrlSchemes": "whatsapp"})").isEmpty());
    const Run run = runHost(dir.filePath("device"), {"--device-profile", profile});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("The host cannot start: The device profile " + profile + ": \"installedUrlSchemes\""),
             qPrintable(run.errors));
  }

  // The phone's media volume, gyroscope and sound output as its profile sets them: a person
  // turns the volume; moving a phone nobody listens to sends nothing; a phone without a
  // gyroscope refuses to move; nothing plays until the App plays it. On a phone without
  // sound output or gyroscope the alarm's tile says why from the start, and its switch
  // starts no tutorial.
  void soundAndMotionFollowTheProfileAndTheControl() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir,
                {"--device-profile",
                 writeProfile(dir, R"({"systemVolume": 0.25, "gyroscope": false, "speaker": false})")});
    QCOMPARE(askHost(control, "volume").value("result").toObject().value("volume").toDouble(), 0.25);
    const QJsonObject turned = askHost(control, "volume 1").value("result").toObject();
    QCOMPARE(turned, (QJsonObject{{"volume", 1.0}, {"indicatorShown", true}}));
    QVERIFY(!askHost(control, "volume 1.5").value("ok").toBool());
    QCOMPARE(askHost(control, "volume").value("result").toObject().value("volume").toDouble(), 1.0);
    QVERIFY(!askHost(control, "move 0 0 2").value("ok").toBool());
    const QJsonObject audio = askHost(control, "audio").value("result").toObject();
    QCOMPARE(audio.value("players"), QJsonValue(QJsonArray()));
    QCOMPARE(audio.value("systemVolume").toDouble(), 1.0);
    QCOMPARE(askHost(control, "haptics").value("result"), QJsonValue(QJsonArray()));
    signUpToTheDashboard(host, control, "silent@example.com");
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"theftAlarmUnavailable\""), 10000);
    QVERIFY(ask(control, "tap theftAlarmSwitch"));
    QTest::qWait(500);
    QVERIFY(!itemsText(control).contains("\"theftAlarmTutorialHowItWorks\""));
    QCOMPARE(askHost(control, "audio").value("result").toObject().value("players"), QJsonValue(QJsonArray()));
    quitHost(host, control);

    QProcess movable;
    QLocalSocket movableControl;
    QTemporaryDir movableDir;
    startDriven(movable, movableControl, movableDir);
    QCOMPARE(askHost(movableControl, "move 0 0 2").value("result"),
             QJsonValue(QJsonObject{{"sent", false}, {"samplingPeriodMs", QJsonValue()}}));
    QVERIFY(!askHost(movableControl, "move 0 two 2").value("ok").toBool());
    QVERIFY(askHost(movableControl, "still").value("ok").toBool());
    quitHost(movable, movableControl);

    const Run run = runHost(dir.filePath("loud"), {"--device-profile", writeProfile(dir, R"({"systemVolume": 3})")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("The host cannot start: The device profile " + dir.filePath("profile.json") +
                                 ": \"systemVolume\""),
             qPrintable(run.errors));
  }

  // The anti-theft alarm by touch: armed through its tutorial and a new PIN (the armed tile's
  // help button opens the tutorial again), it goes off when the locked phone is moved, also
  // while the Settings tab shows a sheet. The selected sound loops at full volume behind the
  // PIN page, a wrong PIN (typed on a keyboard) shakes, the right one stops the sound, puts
  // the user's volume and its indicator back and shows Home with nothing of the Settings tab
  // over it. Armed again, it ends with a log-out. The PIN
  // reaches none of the host's output, debug lines included, nor any file of the phone (the
  // snapshot, the analytics vendors' logs, the crash reports).
  void theAlarmSoundsUntilTheRightPinAndKeepsItsPinSecret() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    host.setStandardOutputFile(dir.filePath("stdout.txt"));
    host.setStandardErrorFile(dir.filePath("stderr.txt"));
    qputenv("QT_LOGGING_RULES", "*.debug=true;qt.*.debug=false");
    startDriven(host, control, dir);
    qunsetenv("QT_LOGGING_RULES");
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginInitialPage\""), 30000);
    // The sign-up link leads into the onboarding: the account is made at the local backend and
    // signed in by code, its code read from the log file.
    QVERIFY(ask(control, "account alarm@example.com"));
    QVERIFY(ask(control, "tap loginEmailField") && ask(control, "type alarm@example.com"));
    QVERIFY(ask(control, "tap loginSubmitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LoginCodePage\""), 10000);
    QString code;
    QTRY_VERIFY_WITH_TIMEOUT(!(code = readCode(dir.filePath("stderr.txt"))).isEmpty(), 10000);
    QVERIFY(ask(control, "tap codeBox0") && ask(control, "type " + code.toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("ActivationFlowPage"), 10000);
    walkToTheReadyPage(control);
    startTheFirstScan(control);
    // The announcement opens once after the dashboard's first frame.
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"theftAlarmAnnouncementGotIt\""), 10000);
    QVERIFY(ask(control, "tap theftAlarmAnnouncementGotIt"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"theftAlarmAnnouncement\""), 10000);

    // A PIN unlike the sign-in code, so that finding it means the PIN.
    const QByteArray pin = code == QLatin1String("8529") ? "8530" : "8529";
    auto enter = [&control](const QByteArray& digits) {
      for (const char digit : digits) QVERIFY(ask(control, QByteArray("tap pinKey") + digit));
    };
    QVERIFY(ask(control, "volume 0.3"));
    QVERIFY(ask(control, "tap theftAlarmSwitch"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"theftAlarmTutorialHowItWorks\""), 10000);
    QVERIFY(ask(control, "tap theftAlarmTutorialHowItWorks"));
    // Four steps, the silent-mode page and (the profile's phone has one) the always-on page.
    for (int page = 0; page < 6; ++page) {
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"tutorialButton\""), 10000);
      QVERIFY(ask(control, "tap tutorialButton"));
      QTest::qWait(400);
    }
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("TheftAlarmPinPage"), 10000);
    enter(pin);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"Confirm PIN code\""), 10000);
    QTest::qWait(200);
    enter(pin);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"is on\""), 10000);
    // The armed tile's help button opens the tutorial again, though it was gone through.
    QVERIFY(ask(control, "tap theftAlarmHelp"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"theftAlarmTutorialHowItWorks\""), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"theftAlarmTutorial\""), 10000);

    // Locked while the Settings tab shows its language sheet: the alarm brings Home back with
    // nothing of that tab over it.
    QVERIFY(ask(control, "tap bottomBarSettings"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"settingsRow_settingsLanguageRow\""), 10000);
    QVERIFY(ask(control, "tap settingsRow_settingsLanguageRow"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"LanguageSheet\""), 10000);
    QVERIFY(ask(control, "lock"));
    // The first reading beyond 1 rad/s ends the watch: once it has reached the App, which
    // then stops listening (the host hears that later on a busy machine), later ones are not
    // sent. Still readings meanwhile turn nothing.
    QVERIFY(askHost(control, "move 0 2.5 0").value("result").toObject().value("sent").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(askHost(control, "still").value("result").toObject().value("samplingPeriodMs").isNull(), 5000);
    QVERIFY(!askHost(control, "move 0 2.5 0").value("result").toObject().value("sent").toBool());
    QVERIFY(ask(control, "unlock"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("TheftAlarmPinPage"), 10000);
    QJsonObject audio;
    QTRY_VERIFY_WITH_TIMEOUT(
        (audio = askHost(control, "audio").value("result").toObject()).value("players").toArray().size() == 1, 10000);
    const QJsonObject player = audio.value("players").toArray().first().toObject();
    QCOMPARE(player.value("asset").toString(), "assets/audio/theft_alarm/alarm.mp3");
    QCOMPARE(player.value("state").toString(), "playing");
    QVERIFY(player.value("looping").toBool());
    QCOMPARE(audio.value("systemVolume").toDouble(), 1.0);
    // Only the right PIN leaves the page: the phone's back names it.
    QCOMPARE(askHost(control, "back").value("error").toString(), QStringLiteral("Route \"TheftAlarm\" refuses to go back"));

    // A keyboard presses the keys too: a wrong PIN typed in Arabic-Indic digits.
    QVERIFY(ask(control, "type " + inDigitSystem(QStringLiteral("1111"), u'\u0660').toUtf8()));
    QTRY_VERIFY_WITH_TIMEOUT(askHost(control, "haptics").value("result").toArray().contains("vibrate"), 10000);
    QCOMPARE(topPage(control), QStringLiteral("TheftAlarmPinPage"));
    QCOMPARE(askHost(control, "audio").value("result").toObject().value("players").toArray().size(), 1);
    QTest::qWait(500);
    enter(pin);
    QTRY_VERIFY_WITH_TIMEOUT(askHost(control, "audio").value("result").toObject().value("players").toArray().isEmpty(),
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(askHost(control, "volume").value("result").toObject().value("volume").toDouble(), 0.3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(askHost(control, "volume").value("result").toObject().value("indicatorShown").toBool(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    QVERIFY(itemsText(control).contains("\"is off\""));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"LanguageSheet\""), 10000);
    QVERIFY(!itemsText(control).contains("\"SettingsContainerPage\""));

    // Armed again (the PIN kept, the tutorial done: at once), the alarm ends with the session:
    // after a log-out the gyroscope is no longer read, and the locked phone moved and opened
    // sounds nothing behind the sign-in pages.
    QVERIFY(ask(control, "tap theftAlarmSwitch"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"is on\""), 10000);
    logOutOnTheSettingsTab(control);
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("LoginInitialPage"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(askHost(control, "still").value("result").toObject().value("samplingPeriodMs").isNull(), 5000);
    QVERIFY(ask(control, "lock"));
    QVERIFY(!askHost(control, "move 0 3 0").value("result").toObject().value("sent").toBool());
    QVERIFY(ask(control, "unlock"));
    // Time for a raised lock to have started its sound (it did within this before the alarm
    // ended with the session).
    QTest::qWait(500);
    audio = askHost(control, "audio").value("result").toObject();
    QCOMPARE(audio.value("players").toArray().size(), 0);
    QCOMPARE(audio.value("systemVolume").toDouble(), 0.3);
    QCOMPARE(askHost(control, "back").value("error").toString(), QStringLiteral("Nothing to go back from"));
    QCOMPARE(topPage(control), QStringLiteral("LoginInitialPage"));
    QVERIFY(!itemsText(control).contains("\"TheftAlarmPinPage\""));
    QVERIFY(ask(control, "quit"));
    QVERIFY(host.waitForFinished(30000));

    const QRegularExpression sentinel(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(QString::fromLatin1(pin)));
    QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
      QFile file(files.next());
      if (file.fileName().endsWith(".sock") || !file.open(QIODevice::ReadOnly)) continue;
      ++read;
      const QString content = QString::fromUtf8(file.readAll());
      const QRegularExpressionMatch found = sentinel.match(content);
      QVERIFY2(!found.hasMatch(),
               qPrintable(file.fileName() + ": " + content.mid(qMax<qsizetype>(0, found.capturedStart() - 120), 240)));
    }
    QVERIFY2(read > 3, "the phone's files were not read");
    QFile log(dir.filePath("stderr.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray output = log.readAll();
    QVERIFY2(output.contains("analytics: ButtonActivateTheftAlarmPressed"), "the alarm was not armed by touch");
    QVERIFY(output.contains("analytics: TheftAlarmDashboardInstructionClicked"));
  }

  // The breach monitor by touch: its tile opens the tutorial, then the address list with the
  // verify popup; the code the local breach service logs verifies the address, and the breach
  // list shows the seeded breaches. The phone's back closes what is on top as its own
  // dismissal would: the select-mode sheet without a choice, and the first-breach popup as
  // its button does. A breach marked fixed on its details page closes the page; a fix the
  // service cannot keep (a full disk) leaves the card and says nothing, one it keeps takes
  // the card away and then shows the first-breach popup.
  void theBreachMonitorVerifiesAnAddressAndListsItsBreaches() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    // The host lives through a file-size limit as through a full disk: SIGXFSZ is ignored
    // before it starts.
    std::signal(SIGXFSZ, SIG_IGN);
    startDriven(host, control, dir);
    signUpAndVerifyTheOwnAddress(host, control, "lea@example.com");
    QVERIFY(ask(control, "tap selectModeButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"SelectModeSheet\""), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"SelectModeSheet\""), 10000);
    QVERIFY(!itemsText(control).contains("\"selectionCancel\""));

    // The first card is the most severe breach.
    QVERIFY(ask(control, "tap breachCardTouch"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("BreachDetailsPage"), 10000);
    QVERIFY(itemsText(control).contains(QStringLiteral(u"\u2068Online shop breach\u2069 account was breached").toUtf8()));
    // On a full disk the service answers the fix 500, and the fix ends with nothing fixed.
    {
      const kestrix::testing::FileSizeLimit full(16, pid_t(host.processId()));
      QVERIFY(ask(control, "tap markAsFixedButton"));
      QTRY_VERIFY_WITH_TIMEOUT(hostLog(host).contains("analytics: FixBreachesFinished {\"fixedCount\":0}"), 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("BreachesPage"), 10000);
    QVERIFY(itemsText(control).contains("Online shop breach"));
    QVERIFY(!itemsText(control).contains("fixed your first data breach"));
    QVERIFY(ask(control, "tap breachCardTouch"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("BreachDetailsPage"), 10000);
    QVERIFY(ask(control, "tap markAsFixedButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("fixed your first data breach"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("Online shop breach"), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("fixed your first data breach"), 10000);
    QCOMPARE(topPage(control), QStringLiteral("BreachesPage"));
    QVERIFY(itemsText(control).contains("Forum account leak"));
    const QString log = quitHost(host, control);
    QVERIFY2(log.contains("analytics: FixBreachesFinished {\"fixedCount\":1}"), qPrintable(log));
  }

  // The monitored addresses live in the local breach service, which keeps them in the data
  // directory: after a restart and a new sign-in the verified address opens straight onto
  // its breaches. A fresh start of the services forgets them.
  void theBreachMonitorKeepsItsAddressesAcrossARestart() {
    QTemporaryDir dir;
    {
      QProcess host;
      QLocalSocket control;
      startDriven(host, control, dir);
      signUpAndVerifyTheOwnAddress(host, control, "noa@example.com");
      QCOMPARE(quitHost(host, control).contains("(did not quit)"), false);
    }
    if (QTest::currentTestFailed()) return;
    {
      QProcess host;
      QLocalSocket control;
      startAtSignIn(host, control, dir);
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("noa@example.com"), 10000);
      enterByCode(host, control, {});
      QTRY_VERIFY_WITH_TIMEOUT(topPage(control) == QLatin1String("DashboardPage") ||
                                   topPage(control) == QLatin1String("ActivationFlowPage"),
                               10000);
      if (topPage(control) == QLatin1String("ActivationFlowPage")) {
        walkToTheReadyPage(control);
        startTheFirstScan(control);
      }
      passTheAlarmAnnouncement(control);
      // The monitor reloads its addresses from the service after the sign-in, and its tile
      // shows them; a tap while the dashboard still lays the tiles out is lost, so it is
      // repeated until a page opens.
      QTRY_VERIFY_WITH_TIMEOUT(hostLog(host).contains("analytics: SarvInitFinished"), 10000);
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("Breaches found"), 10000);
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
      for (int tap = 0; tap < 3 && topPage(control) == QLatin1String("DashboardPage"); ++tap) {
        QVERIFY(ask(control, "scroll dashboardList"));
        QVERIFY(ask(control, "tap sarvAreaButton"));
        QDeadlineTimer opened(3000);
        while (topPage(control) == QLatin1String("DashboardPage") && !opened.hasExpired()) QTest::qWait(100);
      }
      // Verified breaches open the breach list; a forgotten address would ask to verify again.
      QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("BreachesPage"), 20000);
      QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("Online shop breach"), 10000);
      QVERIFY(!itemsText(control).contains("\"letsVerifyOk\""));
      quitHost(host, control);
    }
    if (QTest::currentTestFailed()) return;
    const QString kept = dir.filePath("device/local-breach-monitor.json");
    QCOMPARE(QFile::permissions(kept),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QCOMPARE(runHost(dir.filePath("device"), {"--fresh-services"}).exitCode, 0);
    QVERIFY(!QFile::exists(kept));
  }

  // A second address, not the account's own, by touch: added on "My emails", its result page
  // counts the breaches the local service seeds, Review asks for the code that service logs,
  // and the verified address's breaches fill the breach list. Whether the account's own
  // address waits for verification decides the way in: over the verify popup onto "My
  // emails", or onto the breach list and from there to "My emails".
  void anAddedAddressIsVerifiedAndListsItsBreaches() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    openTheBreachMonitor(host, control, "mia@example.com");
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"letsVerifyOk\"") ||
                                 topPage(control) == QLatin1String("BreachesPage"),
                             10000);
    if (topPage(control) == QLatin1String("BreachesPage")) {
      QVERIFY(ask(control, "tap scanNewEmailButton"));
    } else {
      QVERIFY(ask(control, "tap letsVerifyOk"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("EmailsListPage"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"letsVerifyOk\""), 10000);

    QVERIFY(ask(control, "tap emailField") && ask(control, "type second@example.com"));
    QVERIFY(ask(control, "tap emailButton"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("BreachesSarvEmailPage"), 10000);
    QVERIFY(itemsText(control).contains("4 data breaches found."));
    const qsizetype codesBefore = loggedCodes(host, "Breach-monitor verification").size();
    QVERIFY(ask(control, "tap reviewButton"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("SarvVerifyPage"), 10000);
    QVERIFY(itemsText(control).contains("second@example.com"));
    QTRY_VERIFY_WITH_TIMEOUT(loggedCodes(host, "Breach-monitor verification").size() > codesBefore, 10000);
    QVERIFY(ask(control, "tap codeField") &&
            ask(control, "type " + loggedCodes(host, "Breach-monitor verification").last().toUtf8()));

    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("BreachesPage"), 10000);
    // Every card of the list names the address it was found for: the second one is among them.
    auto cardAddresses = [&control] {
      QStringList addresses;
      for (const QJsonValue item : askHost(control, "items").value("result").toArray()) {
        if (item.toObject().value("objectName").toString() == QLatin1String("breachEmail")) {
          addresses << item.toObject().value("text").toString();
        }
      }
      return addresses;
    };
    QTRY_VERIFY_WITH_TIMEOUT(cardAddresses().contains(QStringLiteral("second@example.com")), 10000);
    QVERIFY(itemsText(control).contains("Online shop breach"));
    const QString log = quitHost(host, control);
    QVERIFY2(log.contains("analytics: EmailScanFinished"), qPrintable(log));
  }

  // The hidden-app scan finds the profile's apps; by touch an app is uninstalled (its page
  // closes once the host removes it) and another is ignored and un-ignored.
  void theHiddenAppScanFollowsTheAppsOnThePhone() {
    QTemporaryDir dir;
    const QString profile = writeProfile(dir, R"({"installedUrlSchemes": ["mspylite", "qustodio"]})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profile});
    signUpToTheDashboard(host, control, "noor@example.com");
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spywareScanAreaButton\""), 10000);

    QVERIFY(ask(control, "tap spywareScanAreaButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"RootTutorialPageSS\""), 10000);
    QVERIFY(ask(control, "tap tutorialFinish"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"appInfo_com.mspy.lite\""), 15000);
    QVERIFY(itemsText(control).contains("\"appInfo_com.qustodio.family\""));

    QVERIFY(ask(control, "tap appInfo_com.mspy.lite"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"DangerousAppDetailsPage\""), 10000);
    QVERIFY(ask(control, "tap howToUninstallButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"UninstallIosAppInstruction\""), 10000);
    QVERIFY(ask(control, "back"));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"UninstallIosAppInstruction\""), 10000);
    const QJsonObject uninstalled = askHost(control, "uninstall mspylite");
    QCOMPARE(uninstalled.value("result"), QJsonValue(QJsonArray{"qustodio"}));
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"DangerousAppDetailsPage\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"appInfo_com.mspy.lite\""), 10000);

    QVERIFY(ask(control, "tap appInfo_com.qustodio.family"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"ParentalAppDetailsPage\""), 10000);
    QVERIFY(ask(control, "tap ignoreAppButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"ignoreAnywayButton\""), 10000);
    QVERIFY(ask(control, "tap ignoreAnywayButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"section_ignoreList\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemsText(control).contains("\"ParentalAppDetailsPage\""), 10000);
    QVERIFY(ask(control, "tap appInfo_com.qustodio.family"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"section_dangerous\""), 10000);

    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(log.contains("analytics: UninstallAppSuccess {\"appName\":\"mSpy\""), qPrintable(log));
    QVERIFY(log.contains("analytics: WhatsSpywareScanScanNowClick"));
    QVERIFY(log.contains("analytics: ButtonIgnoreAppPressed"));
  }

  // What the content-blocker extension's runner hands the browser from the host's data
  // directory: its exit status and the rules on its standard output.
  static std::pair<int, QJsonArray> servedRules(const QTemporaryDir& dir) {
    QProcess runner;
    runner.start(kestrix::test_runner::pathFromTests(KESTRIX_AD_BLOCKER_RUNNER_PATH),
                 {"--data-dir", dir.filePath("device")});
    if (!runner.waitForFinished(10000)) return {-1, {}};
    return {runner.exitCode(), QJsonDocument::fromJson(runner.readAllStandardOutput()).array()};
  }

  static int blockingRules(const QJsonArray& rules) {
    return int(std::count_if(rules.begin(), rules.end(), [](const QJsonValue& rule) {
      return rule.toObject().value("action").toObject().value("type") == QLatin1String("block");
    }));
  }

  // The ad blocker by touch: switched on while Safari's extension is off, the setup guide
  // opens and closes by itself once the extension is switched on; the rules the host then
  // writes are what the extension's runner serves from the same container, and switching
  // off leaves it a list that blocks nothing.
  void theAdBlockerWritesTheRulesTheExtensionServes() {
    QTemporaryDir dir;
    const QString profile = writeProfile(dir, R"({"adBlockerExtensionEnabled": false})");
    QVERIFY(!profile.isEmpty());
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir, {"--device-profile", profile});
    signUpToTheDashboard(host, control, "ada@example.com");
    QVERIFY(ask(control, "scroll dashboardList"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"adBlockerAreaSwitch\""), 10000);

    QVERIFY(ask(control, "tap adBlockerAreaSwitch"));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("AdBlockerSetupPage"), 10000);
    QVERIFY(ask(control, "tap adBlockerSetupDone"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("The extension is still off."), 10000);
    QCOMPARE(askHost(control, "ad-blocker-extension").value("result").toObject().value("switchedOn"), QJsonValue(false));

    const QJsonObject switched = askHost(control, "ad-blocker-extension on").value("result").toObject();
    QCOMPARE(switched.value("extensionEnabled"), QJsonValue(true));
    QTRY_COMPARE_WITH_TIMEOUT(topPage(control), QStringLiteral("DashboardPage"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"is on\""), 10000);
    const QJsonObject status = askHost(control, "ad-blocker-extension").value("result").toObject();
    QVERIFY(status.value("rulesCount").toInt() > 0);
    QVERIFY(QFileInfo(status.value("ruleFile").toString()).isFile());
    auto [exitCode, rules] = servedRules(dir);
    QCOMPARE(exitCode, 0);
    QCOMPARE(blockingRules(rules), status.value("rulesCount").toInt());
    QVERIFY(QJsonDocument(rules).toJson().contains("doubleclick"));

    QVERIFY(ask(control, "tap adBlockerAreaSwitch"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"is off\""), 10000);
    std::tie(exitCode, rules) = servedRules(dir);
    QCOMPARE(exitCode, 0);
    QVERIFY(!rules.isEmpty());
    QCOMPARE(blockingRules(rules), 0);

    QVERIFY(ask(control, "ad-blocker-activation fail timeout"));
    QVERIFY(!askHost(control, "ad-blocker-extension maybe").value("error").toString().isEmpty());
    QVERIFY(!askHost(control, "ad-blocker-activation perhaps").value("error").toString().isEmpty());
    // A bare name makes a screenshot or replaces one, never another file of the data directory.
    QVERIFY(ask(control, "screenshot dashboard.png") && ask(control, "screenshot dashboard.png"));
    const QStringList kept =
        QDir(dir.filePath("device")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(kept.contains("local-accounts.json") && kept.contains("host.lock"), qPrintable(kept.join(", ")));
    for (const QString& name : kept) {
      if (name != "dashboard.png") QVERIFY2(!askHost(control, "screenshot " + name.toUtf8()).value("ok").toBool(), qPrintable(name));
    }
    const QString log = quitHost(host, control);
    QCOMPARE(host.exitCode(), 0);
    // What the host and the App wrote, the rule file and its folders and the screenshot among
    // them, is the owner's alone.
    QCOMPARE(notPrivateUnder(dir.filePath("device")), QStringList());
    QVERIFY2(log.contains("analytics: ButtonEnableAdBlockerPressed"), qPrintable(log));
    QVERIFY(log.contains("analytics: ButtonAdBlockerSetupDonePressed"));
    QVERIFY(log.contains("analytics: AdBlockerToggleFailed"));
    QVERIFY(log.contains("analytics: AdBlockerRulesActivated"));
    QVERIFY(log.contains("analytics: ButtonDisableAdBlockerPressed"));
    QVERIFY(log.contains("analytics: AdBlockerRulesActivationFailed"));

    // Safari's settings outlive the run, as its rule file does.
    QProcess again;
    QLocalSocket againControl;
    startDriven(again, againControl, dir, {"--device-profile", profile});
    QCOMPARE(askHost(againControl, "ad-blocker-extension").value("result").toObject().value("extensionEnabled"),
             QJsonValue(true));
    quitHost(again, againControl);
    QCOMPARE(again.exitCode(), 0);
  }

  // The rating dialog, which the scan page's back button opens over the dashboard, dims
  // all of it in the host's screenshot: the floating bottom bar as much as the page.
  void theRatingDialogDimsTheBottomBarToo() {
    QTemporaryDir dir;
    QProcess host;
    QLocalSocket control;
    startDriven(host, control, dir);
    signUpToTheDashboard(host, control, "rania@example.com");
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"spywareScanAreaButton\""), 10000);
    // The lowest 100 rows (bar and the tiles beside it) as the dashboard shows them: white in places.
    const auto brightestAtTheFoot = [&](const char* name) {
      if (!ask(control, QByteArray("screenshot ") + name)) return -1;
      const QImage shot(dir.filePath(QStringLiteral("device/") + QLatin1String(name)));
      int brightest = -1;
      for (int y = shot.height() - 100; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) brightest = std::max(brightest, qGray(shot.pixel(x, y)));
      }
      return brightest;
    };
    QCOMPARE(brightestAtTheFoot("dashboard.png"), 255);

    QVERIFY(ask(control, "tap spywareScanAreaButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"RootTutorialPageSS\""), 10000);
    QVERIFY(ask(control, "tap tutorialFinish"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"appReviewBackButton\""), 15000);
    QVERIFY(ask(control, "tap appReviewBackButton"));
    QTRY_VERIFY_WITH_TIMEOUT(itemsText(control).contains("\"RatingDialogPage\""), 10000);
    // The barrier's black at 54 % leaves white at 117.
    QTRY_VERIFY_WITH_TIMEOUT(brightestAtTheFoot("rating.png") <= 120, 5000);
    quitHost(host, control);
  }

  void saysWhyWhenTheAppShowsNoWindow() {
    QTemporaryDir dir;
    // The App's folder for its stores is taken by a file.
    QVERIFY(QDir().mkpath(dir.filePath("device")));
    QVERIFY(!writeFile(dir, "device/application-support", "").isEmpty());
    const Run run = runHost(dir.filePath("device"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("The App finished start-up without showing a window"), qPrintable(run.errors));
  }
};

KESTRIX_CORE_TEST(TestHost)

}  // namespace tst_host

#include "tst_host.moc"
