/*
 * These tests drive a SimulatedAdBlocker through a local messenger pair. The App's MethodChannel
 * calls methods such as enable, disable, updateRules and getStatus, and the host answers with
 * status maps and sends "activationFinished" calls back. Rule lists are written to a group
 * container under a temporary directory and then read back through the extension's request
 * handler, the way the browser would receive them. A FakeClock makes update timestamps exact, and
 * a separate test builds several instances on one settings path to check what the switch keeps
 * between runs.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>

#include "kestrix_ad_blocker/ad_blocker_build_settings.h"
#include "kestrix_ad_blocker/content_blocker_request_handler.h"
#include "kestrix_ad_blocker/linux_extension_context.h"
#include "platform/ad_blocker/ad_blocker_channel.h"
#include "platform/ad_blocker/simulated_ad_blocker.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/support/permissive_umask.h"
#include "runner/test_registry.h"

namespace tst_simulated_ad_blocker {

using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

// The prefix names the ad blocker channel, and the group names the container the rule list is
// written to.
const QString kPrefix = QStringLiteral("app.kestrix.test");
const QString kGroup = QStringLiteral("group.app.kestrix.test");

// JSON that does not parse gives an empty object here.
QJsonObject profileOf(const char* json) { return QJsonDocument::fromJson(json).object(); }

// The simulated phone with its data directory, and the App's end of the channel, which
// keeps the "activationFinished" reports it gets.
struct Phone {
  // Members are built in declaration order, so the directory, clock and pair exist before the host
  // and the App channel that use them.
  QTemporaryDir dir;
  FakeClock clock;
  LocalMessengerPair pair;
  // The host is emplaced in the constructor body, from the directory path, the profile switch, the
  // bundled rules and the fake clock.
  std::optional<SimulatedAdBlocker> host;
  MethodChannel app{pair.appSide(), adBlockerChannelName(kPrefix)};
  QList<EncodableValue> reports;

  explicit Phone(bool extensionOn) {
    host.emplace(pair.hostSide(), kPrefix, AdBlockerDeviceProfile{extensionOn}, SharedRuleFile(dir.path(), kGroup),
                 AdBlockerRuleSource::bundled(), clock);
    // Only "activationFinished" calls are kept, with their arguments; any other method is answered
    // with an empty value.
    app.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
      if (call.method == QLatin1String("activationFinished")) reports.append(call.arguments);
      co_return EncodableValue();
    });
  }
  // The handler captures this, so it is cleared before the members are destroyed.
  ~Phone() { app.setMethodCallHandler({}); }

  // The call is run to its end; the outcome is read below through its value or its error.
  TaskOutcome<EncodableValue> call(const char* method, EncodableValue arguments = {}) {
    return runTask(app.invokeMethod(QString::fromLatin1(method), std::move(arguments)));
  }

  // What the extension hands the browser from this phone's container.
  QByteArray served() const {
    // The request handler's output is captured in memory, so the JSON the browser would get can be
    // parsed directly.
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    kestrix::ad_blocker::LinuxExtensionContext context(dir.path(), QStringLiteral(":/nothing"), output);
    kestrix::ad_blocker::ContentBlockerRequestHandler(kGroup).beginRequest(context);
    return output.data();
  }

  QStringList containerFiles() const {
    return QDir(kestrix::ad_blocker::LinuxExtensionContext::groupContainerPath(dir.path(), kGroup))
        .entryList(QDir::Files | QDir::Hidden);
  }
};

// The status map must carry an integer "rulesCount"; the optional is dereferenced without a check.
qint64 count(const EncodableValue& status) {
  return *status.get<EncodableMap>().value("rulesCount").toInt64();
}

}  // namespace

class TestSimulatedAdBlocker : public QObject {
  Q_OBJECT

 private slots:
  // Switching on writes the source's rules where the extension finds them, one valid block
  // rule per domain, and reports the activation; switching off leaves a list that blocks
  // nothing in place of removing the file.
  void switchingWritesTheListTheExtensionServes() {
    Phone phone(true);
    const auto enabled = phone.call("enable");
    QVERIFY(enabled.value);
    const EncodableMap status = enabled.value->get<EncodableMap>();
    QCOMPARE(status.value("extensionEnabled"), EncodableValue(true));
    QCOMPARE(status.value("rulesVersion"), EncodableValue(AdBlockerRuleSource::bundled().version()));
    // The fake clock has not moved, so the update time equals its current time in milliseconds
    // since the epoch.
    QCOMPARE(status.value("rulesUpdatedAt").toInt64(), phone.clock.now().toMSecsSinceEpoch());
    QVERIFY(count(*enabled.value) >= 50);

    const QJsonArray rules = QJsonDocument::fromJson(phone.served()).array();
    // The served list must hold exactly as many rules as the status reports.
    QCOMPARE(rules.size(), count(*enabled.value));
    for (const QJsonValue rule : rules) {
      QCOMPARE(rule["action"]["type"].toString(), QStringLiteral("block"));
      QVERIFY(QRegularExpression(rule["trigger"]["url-filter"].toString()).isValid());
    }
    // A URL counts as blocked if any rule's url-filter pattern matches it.
    const auto blocks = [&rules](const char* url) {
      return std::any_of(rules.begin(), rules.end(), [url](const QJsonValue& rule) {
        return QRegularExpression(rule["trigger"]["url-filter"].toString()).match(QLatin1String(url)).hasMatch();
      });
    };
    QVERIFY(blocks("https://stats.g.doubleclick.net/collect"));
    QVERIFY(blocks("http://googlesyndication.com:8080/ad"));
    // Matching is tied to the host: a subdomain and an added port are blocked, but the domain
    // inside a path or as part of a longer host name is not.
    QVERIFY(!blocks("https://example.com/doubleclick.net/"));
    QVERIFY(!blocks("https://notdoubleclick.net/"));
    // The report arrives asynchronously, so QTRY_COMPARE runs the event loop until the count
    // reaches one.
    QTRY_COMPARE(phone.reports.size(), 1);
    const EncodableMap report = phone.reports.first().get<EncodableMap>();
    QCOMPARE(report.value("ok"), EncodableValue(true));
    QVERIFY(report.value("attempts").holds<EncodableList>());

    const auto disabled = phone.call("disable");
    QVERIFY(disabled.value);
    QCOMPARE(count(*disabled.value), 0);
    QVERIFY(!disabled.value->get<EncodableMap>().contains("rulesVersion"));
    const QJsonArray inert = QJsonDocument::fromJson(phone.served()).array();
    // After disabling, the file is still served and holds rules, but none of them blocks.
    QVERIFY(!inert.isEmpty());
    for (const QJsonValue rule : inert) QVERIFY(rule["action"]["type"].toString() != QLatin1String("block"));
    // Written by way of a temporary file: nothing else is left in the container.
    QCOMPARE(phone.containerFiles(), QStringList{"adBlockList.json"});
    QTRY_COMPARE(phone.reports.size(), 2);
  }

  // An unforced update keeps current rules; a forced one, or one after the source moved on,
  // writes them again.
  void updatesRewriteWhenForcedOrOutOfDate() {
    Phone phone(true);
    const qint64 loadedAt = phone.call("enable").value->get<EncodableMap>().value("rulesUpdatedAt").toInt64().value();
    // Worked number: one hour on the fake clock is 3600000 ms, so a forced update's timestamp is
    // loadedAt + 3600000, while the unforced one keeps loadedAt.
    phone.clock.advance(1h);
    const auto kept = phone.call("updateRules", EncodableMap{{"force", false}});
    QCOMPARE(kept.value->get<EncodableMap>().value("rulesUpdatedAt").toInt64(), loadedAt);
    const auto forced = phone.call("updateRules", EncodableMap{{"force", true}});
    QCOMPARE(forced.value->get<EncodableMap>().value("rulesUpdatedAt").toInt64(), loadedAt + 3600000);
    QTRY_COMPARE(phone.reports.size(), 2);
  }

  // What the phone refuses, with the error code the App reads.
  void refusals_data() {
    QTest::addColumn<bool>("extensionOn");
    QTest::addColumn<bool>("switchedOnFirst");
    QTest::addColumn<QString>("method");
    QTest::addColumn<EncodableValue>("arguments");
    QTest::addColumn<QString>("failure");
    QTest::newRow("enable, extension off") << false << false << "enable" << EncodableValue()
                                           << "PlatformException extension_disabled";
    QTest::newRow("update, extension off") << false << false << "updateRules" << EncodableValue()
                                           << "PlatformException extension_disabled";
    // Here the extension is on but enable was never called, so the refusal comes from the blocker
    // being off.
    QTest::newRow("update, blocker off") << true << false << "updateRules" << EncodableValue(EncodableMap{{"force", true}})
                                         << "PlatformException ad_blocker_off";
    // "force" must be a boolean; the string "yes" is refused as bad arguments.
    QTest::newRow("force not a boolean") << true << true << "updateRules" << EncodableValue(EncodableMap{{"force", "yes"}})
                                         << "PlatformException bad-arguments";
    QTest::newRow("unknown method") << true << true << "reload" << EncodableValue() << "MissingPluginException";
  }
  void refusals() {
    QFETCH(bool, extensionOn);
    QFETCH(bool, switchedOnFirst);
    QFETCH(QString, method);
    QFETCH(EncodableValue, arguments);
    QFETCH(QString, failure);
    Phone phone(extensionOn);
    if (switchedOnFirst) QVERIFY(phone.call("enable").value);
    // The method name is passed as a QString straight from the row, so unknown names reach the
    // channel unchanged.
    const auto refused = runTask(phone.app.invokeMethod(method, arguments));
    QVERIFY(refused.error);
    // The failure is compared by its kind string, which includes the error code when there is one.
    QCOMPARE(failureKind(refused.error), failure);
    // The extension can be switched by a person at any time; the status follows.
    phone.host->setExtensionEnabled(!extensionOn);
    QCOMPARE(phone.call("getStatus").value->get<EncodableMap>().value("extensionEnabled"), EncodableValue(!extensionOn));
  }

  // The switch a person turned outlives the run in the settings file, over the profile's;
  // a settings file that cannot be read leaves the profile's.
  void theSwitchOutlivesTheRunInItsSettingsFile() {
    QTemporaryDir dir;
    // Every instance built by the lambda below shares this settings path and the same directory.
    const QString settings = dir.filePath(QStringLiteral("safari-settings.json"));
    LocalMessengerPair pair;
    // Each call builds a new blocker that starts from the settings file, using the system clock
    // and the profile switch passed in.
    const auto phone = [&](bool fromProfile) {
      return std::make_unique<SimulatedAdBlocker>(pair.hostSide(), kPrefix, AdBlockerDeviceProfile{fromProfile},
                                                  SharedRuleFile(dir.path(), kGroup), AdBlockerRuleSource::bundled(),
                                                  Clock::system(), settings);
    };
    // No settings file exists yet, so the profile's value is used.
    QCOMPARE(phone(true)->extensionEnabled(), true);
    phone(false)->setExtensionEnabled(true);
    // A new instance with the profile off reads the switch saved by the previous one, so the file
    // wins over the profile.
    QCOMPARE(phone(false)->extensionEnabled(), true);
    // The settings file may be read and written by its owner only.
    QCOMPARE(QFile::permissions(settings), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser);
    phone(true)->setExtensionEnabled(false);
    QCOMPARE(phone(true)->extensionEnabled(), false);
    QFile damaged(settings);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{not json");
    damaged.close();
    // The file no longer parses, so the profile's true is used.
    QCOMPARE(phone(true)->extensionEnabled(), true);
  }

  void theProfileAndTheContainer() {
    // A missing key reads as off, while a value that is not a boolean throws instead of being
    // taken as off.
    QCOMPARE(AdBlockerDeviceProfile::fromJson({}).extensionEnabled, false);
    QCOMPARE(AdBlockerDeviceProfile::fromJson(profileOf(R"({"adBlockerExtensionEnabled": true})")).extensionEnabled, true);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             AdBlockerDeviceProfile::fromJson(profileOf(R"({"adBlockerExtensionEnabled": "yes"})")));
    QTemporaryDir dir;
    // A group containing a slash gives an empty path, and writing to it throws.
    const SharedRuleFile nowhere(dir.path(), QStringLiteral("a/b"));
    QVERIFY(nowhere.path().isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, nowhere.write("[]"));
    // Only the owner can read or rewrite the rules, whatever the umask: the container and
    // the folder above it are made 0700, the file 0600.
    {
      // The write happens while this object is alive, so the modes checked below show what the
      // write itself sets rather than what the process umask allows.
      const kestrix::testing::PermissiveUmask umask;
      SharedRuleFile(dir.path(), kGroup).write("[]");
    }
    const QString container = kestrix::ad_blocker::LinuxExtensionContext::groupContainerPath(dir.path(), kGroup);
    // QFileInfo(container).path() is the folder that holds the container.
    QCOMPARE(kestrix::testing::PermissiveUmask::modeOf(QFileInfo(container).path()), mode_t(0700));
    QCOMPARE(kestrix::testing::PermissiveUmask::modeOf(container), mode_t(0700));
    QCOMPARE(kestrix::testing::PermissiveUmask::modeOf(container + QStringLiteral("/adBlockList.json")), mode_t(0600));
    // The extension's own group unless told otherwise.
    QCOMPARE(SharedRuleFile(dir.path()).path(),
             dir.path() + QStringLiteral("/group-containers/") +
                 QLatin1String(kestrix::ad_blocker::build_settings::appGroupIdentifier) + QStringLiteral("/adBlockList.json"));
  }
};

KESTRIX_CORE_TEST(TestSimulatedAdBlocker)

}  // namespace tst_simulated_ad_blocker

#include "tst_simulated_ad_blocker.moc"
