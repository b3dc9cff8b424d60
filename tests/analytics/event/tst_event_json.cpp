#include <QTest>

#include "analytics/event/context.h"
#include "analytics/event/identify_event.h"
#include "analytics/event/json_format_error.h"
#include "analytics/event/screen_event.h"
#include "analytics/event/track_event.h"
#include "runner/test_registry.h"

namespace tst_event_json {

using namespace kestrix::analytics;

namespace {

QStringList keysOf(const Json& json) {
  QStringList keys;
  for (auto it = json.begin(); it != json.end(); ++it)
    keys.append(QString::fromStdString(it.key()));
  return keys;
}

Json sampleContextJson() {
  return Json::parse(R"({
    "app": {"build": "210", "name": "Kestrix", "namespace": "app.kestrix", "version": "2.1.0"},
    "device": {"manufacturer": "Apple", "model": "iPhone15,2", "name": "iPhone", "type": "ios"},
    "library": {"name": "analytics-ios", "version": "1.0.0"},
    "locale": "en-US",
    "network": {"cellular": false, "wifi": true},
    "os": {"name": "iOS", "version": "17.4"},
    "screen": {"height": 844, "width": 390, "density": 3.0},
    "timezone": "Europe/Berlin",
    "traits": {}
  })");
}

bool readFails(const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonFormatError&) {
    return true;
  }
  return false;
}

}  // namespace

class TestEventJson : public QObject {
  Q_OBJECT

 private slots:
  void eventsWriteEveryKeyWithTypeLast_data() {
    QTest::addColumn<std::shared_ptr<RawEvent>>("event");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("type");
    const QStringList base{"anonymousId", "messageId",    "userId",   "timestamp",
                           "context",     "integrations", "_metadata"};
    QTest::newRow("track") << std::shared_ptr<RawEvent>(std::make_shared<TrackEvent>(
                                  QStringLiteral("SpywareRescanStarted")))
                           << base + QStringList{"event", "properties", "type"} << "track";
    QTest::newRow("identify") << std::shared_ptr<RawEvent>(std::make_shared<IdentifyEvent>())
                              << base + QStringList{"traits", "type"} << "identify";
    QTest::newRow("screen") << std::shared_ptr<RawEvent>(
                                   std::make_shared<ScreenEvent>(QStringLiteral("Dashboard")))
                            << base + QStringList{"name", "properties", "type"} << "screen";
  }

  void eventsWriteEveryKeyWithTypeLast() {
    QFETCH(std::shared_ptr<RawEvent>, event);
    QFETCH(QStringList, keys);
    QFETCH(QString, type);
    const Json json = event->toJson();
    QCOMPARE(keysOf(json), keys);
    QCOMPARE(QString::fromStdString(json["type"].get<std::string>()), type);
    for (const char* key : {"anonymousId", "messageId", "userId", "timestamp", "context",
                            "integrations", "_metadata"}) {
      QVERIFY2(json[key].is_null(), key);
    }
  }

  void trackEventCarriesItsValues() {
    TrackEvent event(QStringLiteral("EmailScanStarted"), Json{{"count", 2}, {"ratio", 0.5}});
    event.userId = QStringLiteral("user@example.com");
    const std::string text = event.toJson().dump();
    QCOMPARE(
        QString::fromStdString(text),
        QStringLiteral(
            R"({"anonymousId":null,"messageId":null,"userId":"user@example.com",)"
            R"("timestamp":null,"context":null,"integrations":null,"_metadata":null,)"
            R"("event":"EmailScanStarted","properties":{"count":2,"ratio":0.5},"type":"track"})"));
  }

  void contextKeysAndInstanceIdPlace() {
    Context context = Context::fromJson(sampleContextJson());
    QCOMPARE(keysOf(context.toJson()), (QStringList{"app", "device", "library", "locale", "network",
                                                    "os", "screen", "timezone", "traits"}));
    context.instanceId = QStringLiteral("instance");
    QCOMPARE(keysOf(context.toJson()),
             (QStringList{"app", "device", "library", "locale", "network", "os", "screen",
                          "timezone", "instanceId", "traits"}));
    QCOMPARE(keysOf(context.device.toJson()),
             (QStringList{"manufacturer", "model", "name", "type"}));
  }

  void unknownKeysSurviveReadAndWrite_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("extra key after traits") << QString::fromStdString([] {
      Json json = sampleContextJson();
      json["vendorExtra"] = Json{{"a", 1}};
      return json.dump();
    }());
    QTest::newRow("custom key holding a map") << QString::fromStdString([] {
      Json json = sampleContextJson();
      json["custom"] = Json{{"x", "y"}};
      return json.dump();
    }());
    QTest::newRow("stored instance id and nested extras") << QString::fromStdString([] {
      Json json = sampleContextJson();
      json["device"]["jailbroken"] = false;
      json["instanceId"] = "stored-instance";
      return json.dump();
    }());
  }

  void unknownKeysSurviveReadAndWrite() {
    QFETCH(QString, input);
    const Json json = Json::parse(input.toStdString());
    const Context context = Context::fromJson(json);
    Json expected = json;
    if (json.contains("instanceId")) {
      // Written in its own place, before "traits".
      QCOMPARE(context.instanceId, QStringLiteral("stored-instance"));
      expected = sampleContextJson();
      expected.erase("traits");
      expected["device"]["jailbroken"] = false;
      expected["instanceId"] = "stored-instance";
      expected["traits"] = Json::object();
    }
    QCOMPARE(QString::fromStdString(context.toJson().dump()),
             QString::fromStdString(expected.dump()));
  }

  void customKeyTakesTheOwnKeysPlace() {
    Address address;
    address.city = QStringLiteral("Paris");
    address.custom = Json{{"zip4", "1234"}, {"city", "Lyon"}};
    QCOMPARE(QString::fromStdString(address.toJson().dump()),
             QStringLiteral(R"({"city":"Lyon","zip4":"1234"})"));
  }

  void typesAreStrict_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("density");
    QTest::newRow("integers") << R"({"height": 812, "width": 375, "density": 3})" << false << 3.0;
    QTest::newRow("float height") << R"({"height": 812.0, "width": 375})" << true << 0.0;
    QTest::newRow("text width") << R"({"height": 812, "width": "375"})" << true << 0.0;
    QTest::newRow("null height") << R"({"height": null, "width": 375})" << true << 0.0;
    QTest::newRow("text density") << R"({"height": 812, "width": 375, "density": "3"})" << true
                                  << 0.0;
    QTest::newRow("null density") << R"({"height": 812, "width": 375, "density": null})" << false
                                  << -1.0;
  }

  void typesAreStrict() {
    QFETCH(QString, screen);
    QFETCH(bool, fails);
    QFETCH(double, density);
    ContextScreen read;
    QCOMPARE(readFails([&] { read = ContextScreen::fromJson(Json::parse(screen.toStdString())); }),
             fails);
    if (fails) return;
    QCOMPARE(read.density.value_or(-1.0), density);
    if (read.density) QVERIFY(read.toJson()["density"].is_number_float());
  }

  void missingRequiredKeysFailTheWholeRead_data() {
    QTest::addColumn<QString>("pointer");
    QTest::newRow("timezone") << "/timezone";
    QTest::newRow("traits") << "/traits";
    QTest::newRow("nested app version") << "/app/version";
    QTest::newRow("network wifi") << "/network/wifi";
  }

  void missingRequiredKeysFailTheWholeRead() {
    QFETCH(QString, pointer);
    Json json = sampleContextJson();
    const Json::json_pointer path(pointer.toStdString());
    json[path.parent_pointer()].erase(path.back());
    QVERIFY(readFails([&] { Context::fromJson(json); }));
  }

  void userTraitsKeepTheirOrderAndTypes() {
    const Json json = Json::parse(
        R"({"website":"w","email":"e","age":30,"company":{"employeeCount":5,"name":"K"},"address":{"city":"Paris"},"hobby":"chess"})");
    const UserTraits traits = UserTraits::fromJson(json);
    QCOMPARE(keysOf(traits.toJson()),
             (QStringList{"address", "company", "age", "email", "website", "hobby"}));
    QCOMPARE(traits.company->employeeCount, 5);
    QVERIFY(readFails([] { UserTraits::fromJson(Json::parse(R"({"age": 30.5})")); }));
    QVERIFY(readFails([] { UserTraits::fromJson(Json::parse(R"({"email": 7})")); }));
  }
};

KESTRIX_CORE_TEST(TestEventJson)

}  // namespace tst_event_json

#include "tst_event_json.moc"
