/*
 * Tests FileRemoteConfigClient, which activates values read from a JSON values file on each fetch
 * and keeps registered defaults in a second file that outlives the client. Every test calls
 * ensureInitialized before fetching or setting defaults. Activated values sit above defaults in
 * getAll, and a failed fetch leaves the values already activated in place. All tests share one
 * temporary directory; init removes both files, and cleanup clears AppSettings because one test
 * sets the values-file setting.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

#include "platform/paths/app_paths.h"
#include "platform/remote_config/file_remote_config_client.h"
#include "platform/remote_config/remote_config_fetch_exception.h"
#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_file_remote_config_client {

using namespace kestrix::platform;

namespace {

// Runs the task to its end inside a wrapper coroutine that catches any exception, so a failing
// task gives its exception and a succeeding one gives null.
template <typename T>
std::exception_ptr failureOf(QCoro::Task<T> task) {
  std::exception_ptr failure;
  QCoro::waitFor([](QCoro::Task<T> inner, std::exception_ptr& out) -> QCoro::Task<> {
    try {
      co_await std::move(inner);
    } catch (...) {
      out = std::current_exception();
    }
  }(std::move(task), failure));
  return failure;
}

// Rethrows only to test the type; a null pointer or any other exception type counts as no fetch
// failure.
bool isFetchFailure(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const RemoteConfigFetchException&) {
    return true;
  } catch (...) {
  }
  return false;
}

// Truncates, so a file written earlier in the same test is fully replaced.
void write(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

// Compares values by their text form, so the tests need no per-type checks.
QMap<QString, QString> texts(const RemoteConfigValues& values) {
  QMap<QString, QString> result;
  for (auto it = values.cbegin(); it != values.cend(); ++it) result.insert(it.key(), it->asString());
  return result;
}

}  // namespace

class TestFileRemoteConfigClient : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QString valuesPath() const { return dir_.filePath("values.json"); }
  QString defaultsPath() const { return dir_.filePath("defaults.json"); }

 private slots:
  // The directory outlives each test function, so leftover files from the one before are removed.
  void init() {
    QFile::remove(valuesPath());
    QFile::remove(defaultsPath());
  }
  void cleanup() { AppSettings::clear(); }

  void valuesOfEveryJsonKindReadAsText() {
    write(valuesPath(), R"({"text": "On", "yes": true, "no": false, "int": 1, "real": 2.5,
                            "list": [1, "a"], "map": {"k": null}, "nothing": null})");
    FileRemoteConfigClient client(valuesPath(), defaultsPath());
    QCoro::waitFor(client.ensureInitialized());
    QVERIFY(QCoro::waitFor(client.fetchAndActivate()));

    // Strings come through unchanged, booleans and numbers as their JSON text, arrays and objects
    // as compact JSON, and null as empty text.
    const QMap<QString, QString> expected{
        {"text", "On"},  {"yes", "true"},         {"no", "false"},          {"int", "1"},
        {"real", "2.5"}, {"list", R"([1,"a"])"}, {"map", R"({"k":null})"}, {"nothing", ""}};
    QCOMPARE(texts(client.getAll()), expected);
  }

  void withoutValuesFileNothingIsActivated() {
    // With no values path a fetch reports false and activates nothing; it does not throw.
    FileRemoteConfigClient client(QString(), defaultsPath());
    QCoro::waitFor(client.ensureInitialized());
    QCOMPARE(QCoro::waitFor(client.fetchAndActivate()), false);
    QVERIFY(client.getAll().isEmpty());
  }

  void brokenValuesFileFailsTheFetchAndKeepsActivatedValues_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("malformed") << QByteArray(R"({"a": )");
    QTest::newRow("not an object") << QByteArray(R"(["a"])");
  }
  void brokenValuesFileFailsTheFetchAndKeepsActivatedValues() {
    QFETCH(QByteArray, content);
    // A good fetch first activates a=1; after the file is broken, the fetch must throw
    // RemoteConfigFetchException and a=1 must stay.
    write(valuesPath(), R"({"a": "1"})");
    FileRemoteConfigClient client(valuesPath(), defaultsPath());
    QCoro::waitFor(client.ensureInitialized());
    QCoro::waitFor(client.fetchAndActivate());

    if (content.isEmpty()) {
      QFile::remove(valuesPath());
    } else {
      write(valuesPath(), content);
    }
    QVERIFY(isFetchFailure(failureOf(client.fetchAndActivate())));
    QCOMPARE(texts(client.getAll()), (QMap<QString, QString>{{"a", "1"}}));
  }

  void defaultsSurviveARestartBelowActivatedValues() {
    write(valuesPath(), R"({"shared": "remote"})");
    {
      // The first client lives in its own scope, so it is gone before the second opens the same
      // defaults file, as after a restart.
      FileRemoteConfigClient first(valuesPath(), defaultsPath());
      QCoro::waitFor(first.ensureInitialized());
      QCoro::waitFor(first.setDefaults({{"first_activation", RemoteConfigValue::fromBool(false)},
                                        {"shared", RemoteConfigValue::fromString("default")}}));
    }
    // The mask covers the group and other bits of QFileDevice::Permissions, so the kept defaults
    // file must grant them nothing.
    QCOMPARE(QFile(defaultsPath()).permissions() & 0x0077, QFileDevice::Permissions());

    FileRemoteConfigClient second(valuesPath(), defaultsPath());
    QCoro::waitFor(second.ensureInitialized());
    // Before any fetch the kept defaults are all there is; after the fetch, "shared" takes the
    // activated value while "first_activation" keeps its default.
    QCOMPARE(texts(second.getAll()),
             (QMap<QString, QString>{{"first_activation", "false"}, {"shared", "default"}}));
    QCoro::waitFor(second.fetchAndActivate());
    QCOMPARE(texts(second.getAll()),
             (QMap<QString, QString>{{"first_activation", "false"}, {"shared", "remote"}}));
  }

  void corruptKeptDefaultsAreDropped() {
    // An unreadable defaults file is dropped: initialization still finishes and the client starts
    // with nothing.
    write(defaultsPath(), "{broken");
    FileRemoteConfigClient client(QString(), defaultsPath());
    QCoro::waitFor(client.ensureInitialized());
    QVERIFY(client.getAll().isEmpty());
  }

  void unwritableDefaultsFailTheRegistration() {
    // The parent directories do not exist, so saving the defaults fails; the call raises and the
    // defaults are not applied in memory either.
    FileRemoteConfigClient client(QString(), dir_.filePath("no/such/dir/defaults.json"));
    QCoro::waitFor(client.ensureInitialized());
    QVERIFY(failureOf(client.setDefaults({{"a", RemoteConfigValue::fromString("b")}})));
    QVERIFY(client.getAll().isEmpty());
  }

  void settingNamesTheValuesFile() {
    write(valuesPath(), R"({"is_new_backend": "true"})");
    // The setting names the values file, and fromSettings puts the kept defaults under the given
    // paths as remote_config_defaults.json.
    AppSettings::set("remoteConfig.valuesFile", valuesPath());
    const AppPaths paths = AppPaths::temporary();
    const auto client = FileRemoteConfigClient::fromSettings(paths);
    QCoro::waitFor(client->ensureInitialized());
    QCoro::waitFor(client->fetchAndActivate());
    QCoro::waitFor(client->setDefaults({{"first_activation", RemoteConfigValue::fromBool(false)}}));
    QCOMPARE(client->getAll().value("is_new_backend").asString(), "true");
    QVERIFY(QFile::exists(paths.applicationSupportDir() + "/remote_config_defaults.json"));
  }
};

KESTRIX_CORE_TEST(TestFileRemoteConfigClient)

}  // namespace tst_file_remote_config_client

#include "tst_file_remote_config_client.moc"
