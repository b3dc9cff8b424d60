#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "fakes/sarv/fake_sarv_service.h"
#include "fakes/sarv/scan_item_state_file.h"
#include "fakes/state_not_kept.h"
#include "platform/support/file_size_limit.h"
#include "runner/test_registry.h"

namespace tst_scan_item_state_file {

using kestrix::fakes::FakeSarvService;
using kestrix::fakes::keepScanItemsIn;
using kestrix::fakes::readKeptScanItems;
using kestrix::testing::FileSizeLimit;

namespace {

const QString kAccount = QStringLiteral("ann@example.com");

// A service whose one token belongs to kAccount.
std::unique_ptr<FakeSarvService> makeService() {
  return std::make_unique<FakeSarvService>([](const QString& token) -> std::optional<QString> {
    return token == QLatin1String("token-1") ? std::optional<QString>(kAccount) : std::nullopt;
  });
}

// What the service answered: its status (-1 when no answer came) and body.
struct Answer {
  int status = -1;
  QByteArray body;
};

// Sends a request below "/v1/sarv/scan-item".
Answer request(FakeSarvService& service, const QByteArray& method, const QString& tail, const QByteArray& body) {
  QUrl url = service.baseUrl();
  url.setPath(QStringLiteral("/v1/sarv/scan-item") + tail);
  QNetworkRequest request(url);
  request.setRawHeader("Authorization", "Bearer token-1");
  QNetworkAccessManager network;
  const std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
  QSignalSpy finished(reply.get(), &QNetworkReply::finished);
  if (!finished.wait(10000)) return {};
  return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The same, answering the JSON body (null when the request did not complete or the status is
// outside 200-299).
QJsonValue send(FakeSarvService& service, const QByteArray& method, const QString& tail,
                const QJsonObject& body = {}) {
  const Answer answer = request(service, method, tail, QJsonDocument(body).toJson());
  if (answer.status < 200 || answer.status >= 300) return QJsonValue();
  const QJsonDocument json = QJsonDocument::fromJson(answer.body);
  return json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object());
}

// A service kept in the file at `path` whose account monitors kAccount's address (si-1),
// scanned and waiting for its verification code; nothing when a step was not answered.
std::unique_ptr<FakeSarvService> serviceWithAScannedAddress(const QString& path) {
  auto service = makeService();
  keepScanItemsIn(*service, path, readKeptScanItems(path));
  service->setCodeSink([](const QString&, const QString&) {});
  const bool made = send(*service, "POST", {}, {{"type", "email"}, {"value", kAccount}}).isObject() &&
                    send(*service, "POST", "/si-1/scan").isObject() &&
                    send(*service, "POST", "/si-1/verification-code").isObject();
  return made ? std::move(service) : nullptr;
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

class TestScanItemStateFile : public QObject {
  Q_OBJECT

 private slots:
  // An address added, scanned, verified and with one breach fixed is all there after the
  // service is made anew on the same file; new addresses get identifiers of their own.
  void scanItemsOutliveTheService() {
    QTemporaryDir dir;
    const QString path = dir.filePath("breach-monitor.json");
    QList<QJsonObject> before;
    {
      auto service = makeService();
      keepScanItemsIn(*service, path, readKeptScanItems(path));
      QString code;
      service->setCodeSink([&code](const QString&, const QString& sent) { code = sent; });
      const QString id = send(*service, "POST", {}, {{"type", "email"}, {"value", "ann@example.com"}})["id"].toString();
      QCOMPARE(id, QStringLiteral("si-1"));
      QVERIFY(send(*service, "POST", "/si-1/scan").isObject());
      QVERIFY(send(*service, "POST", "/si-1/verification-code").isObject());
      QVERIFY(send(*service, "POST", "/si-1/verification-code/verify", {{"code", code}}).isObject());
      const QString firstBreach = send(*service, "GET", "/si-1/breach")[0]["id"].toString();
      QVERIFY(send(*service, "PATCH", "/si-1/breach",
                   {{"breach_ids", QJsonArray{firstBreach}}, {"status", "fixed"}}).isObject());
      QVERIFY(send(*service, "PATCH", "/si-1", {{"monitoring_enabled", false}}).isObject());
      before = service->scanItems(kAccount);
    }
    QCOMPARE(QFile::permissions(path),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QCOMPARE(before.size(), 1);
    QCOMPARE(before[0]["is_verified"].toBool(), true);
    QCOMPARE(before[0]["fixed_breach_count"].toInt(), 1);

    auto restarted = makeService();
    keepScanItemsIn(*restarted, path, readKeptScanItems(path));
    QCOMPARE(restarted->scanItems(kAccount), before);
    QCOMPARE(send(*restarted, "GET", "/si-1/breach")[0]["status"].toString(), QStringLiteral("fixed"));
    // A scan again keeps the fixed breach fixed.
    QCOMPARE(send(*restarted, "POST", "/si-1/scan")["fixed_breach_count"].toInt(), 1);
    QCOMPARE(send(*restarted, "POST", {}, {{"type", "email"}, {"value", "bob@example.com"}})["id"].toString(),
             QStringLiteral("si-2"));
    // Removing is kept too.
    QVERIFY(send(*restarted, "DELETE", "/si-1").isObject());
    restarted.reset();
    auto again = makeService();
    keepScanItemsIn(*again, path, readKeptScanItems(path));
    QCOMPARE(again->scanItems(kAccount).size(), 1);
    QCOMPARE(again->scanItems(kAccount)[0]["value"].toString(), QStringLiteral("bob@example.com"));
  }

  // Without a file the service starts empty and writes the file on its first change only.
  void noFileIsAFreshStart() {
    QTemporaryDir dir;
    const QString path = dir.filePath("breach-monitor.json");
    auto service = makeService();
    keepScanItemsIn(*service, path, readKeptScanItems(path));
    QVERIFY(service->scanItems(kAccount).isEmpty());
    QVERIFY(!QFile::exists(path));
    QVERIFY(send(*service, "POST", {}, {{"type", "email"}, {"value", "ann@example.com"}}).isObject());
    QVERIFY(QFile::exists(path));
  }

  // A deleted account's addresses go from the service and its file, breaches and pending
  // codes included: a service made anew on the file has none for the account.
  void aForgottenAccountLeavesNothingBehind() {
    QTemporaryDir dir;
    const QString path = dir.filePath("breach-monitor.json");
    auto service = serviceWithAScannedAddress(path);
    QVERIFY(service);
    QVERIFY(service->pendingCode("si-1"));
    service->forgetAccount(kAccount);
    QVERIFY(service->scanItems(kAccount).isEmpty());
    QVERIFY(!service->pendingCode("si-1"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("ann@example.com"));
    auto again = makeService();
    keepScanItemsIn(*again, path, readKeptScanItems(path));
    QVERIFY(again->scanItems(kAccount).isEmpty());
  }

  // At start the service forgets every account that no longer exists (its deletion was cut
  // short before the service heard of it), in memory and in its file, and keeps the rest.
  void anAccountThatIsGoneIsForgotten() {
    QTemporaryDir dir;
    const QString path = dir.filePath("breach-monitor.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"nextItem": 2, "accounts": [)"
               R"({"account": "ann@example.com", "items": [{"id": "si-1", "email": "ann@example.com"}]},)"
               R"({"account": "gone@example.com", "items": [{"id": "si-2", "email": "gone@example.com"}]}]})");
    file.close();
    auto service = makeService();
    keepScanItemsIn(*service, path, readKeptScanItems(path));
    service->forgetAccountsOtherThan([](const QString& account) { return account == kAccount; });
    QCOMPARE(service->scanItems(kAccount).size(), 1);
    QVERIFY(service->scanItems(QStringLiteral("gone@example.com")).isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    QVERIFY(kept.contains("ann@example.com"));
    QVERIFY(!kept.contains("gone@example.com"));
  }

  // A change the file cannot take (the disk is full) is answered 500 with a body that says so,
  // and undone: the service holds and keeps what it did before, its pending code included,
  // and makes the same change once the file takes it, as a service made anew on the file finds.
  void aChangeThatCannotBeKeptIsUndone_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QByteArray>("body");  // %1: the pending code of si-1
    QTest::newRow("add an address") << QByteArray("POST") << QString() << QByteArray(R"({"type": "email", "value": "bob@example.com"})");
    QTest::newRow("remove an address") << QByteArray("DELETE") << QString("/si-1") << QByteArray();
    QTest::newRow("mark a breach fixed") << QByteArray("PATCH") << QString("/si-1/breach")
                                         << QByteArray(R"({"breach_ids": ["si-1-b2"], "status": "fixed"})");
    QTest::newRow("switch monitoring off") << QByteArray("PATCH") << QString("/si-1") << QByteArray(R"({"monitoring_enabled": false})");
    QTest::newRow("scan") << QByteArray("POST") << QString("/si-2/scan") << QByteArray();
    QTest::newRow("verify") << QByteArray("POST") << QString("/si-1/verification-code/verify") << QByteArray(R"({"code": "%1"})");
  }

  void aChangeThatCannotBeKeptIsUndone() {
    QFETCH(QByteArray, method);
    QFETCH(QString, tail);
    QFETCH(QByteArray, body);
    QTemporaryDir dir;
    const QString path = dir.filePath("breach-monitor.json");
    auto service = serviceWithAScannedAddress(path);
    QVERIFY(service);
    QVERIFY(send(*service, "POST", {}, {{"type", "email"}, {"value", "carl@example.com"}}).isObject());
    const std::optional<QString> code = service->pendingCode("si-1");
    QVERIFY(code);
    body.replace("%1", code->toUtf8());
    const QList<QJsonObject> before = service->scanItems(kAccount);
    const QByteArray keptBefore = contentOf(path);

    Answer refused;
    {
      FileSizeLimit full(16);
      refused = request(*service, method, tail, body);
    }
    QCOMPARE(refused.status, 500);
    const QJsonObject said = QJsonDocument::fromJson(refused.body).object();
    QCOMPARE(said.value("error").toString(), QStringLiteral("change_not_kept"));
    QVERIFY2(said.value("message").toString().startsWith("The local breach monitor's addresses are not kept: Cannot"),
             refused.body.constData());
    QCOMPARE(service->scanItems(kAccount), before);
    QCOMPARE(service->pendingCode("si-1"), code);
    QCOMPARE(contentOf(path), keptBefore);

    const Answer made = request(*service, method, tail, body);
    QVERIFY2(made.status >= 200 && made.status < 300, made.body.constData());
    QVERIFY(service->scanItems(kAccount) != before);
    auto again = makeService();
    keepScanItemsIn(*again, path, readKeptScanItems(path));
    QCOMPARE(again->scanItems(kAccount), service->scanItems(kAccount));
  }

  // The addresses of a deleted account go from memory even when the file cannot be written:
  // nothing serves them again, and requests that change nothing are still answered. The file
  // forgets them at the service's next answer once it can be written.
  void aForgettingThatCannotBeWrittenStands() {
    QTemporaryDir dir;
    const QString path = dir.filePath("breach-monitor.json");
    auto service = makeService();
    keepScanItemsIn(*service, path, readKeptScanItems(path));
    QVERIFY(send(*service, "POST", {}, {{"type", "email"}, {"value", "ann@example.com"}}).isObject());
    {
      FileSizeLimit full(16);
      service->forgetAccount(kAccount);
      QVERIFY(service->scanItems(kAccount).isEmpty());
      QCOMPARE(send(*service, "GET", {}), QJsonValue(QJsonArray()));
      // An account made again for the address waits for this.
      QVERIFY_THROWS_EXCEPTION(kestrix::fakes::StateNotKept, service->keepForgottenAccounts());
    }
    QVERIFY(contentOf(path).contains("ann@example.com"));
    QCOMPARE(send(*service, "GET", {}), QJsonValue(QJsonArray()));
    QVERIFY(!contentOf(path).contains("ann@example.com"));
    service->keepForgottenAccounts();
  }

  void aFileThatIsNotAnObjectIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("breach-monitor.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[not an object");
    file.close();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, readKeptScanItems(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[not an object"));
  }
};

KESTRIX_CORE_TEST(TestScanItemStateFile)

}  // namespace tst_scan_item_state_file

#include "tst_scan_item_state_file.moc"
