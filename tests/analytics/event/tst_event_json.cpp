/*
 * Tests how analytics events and their context are written to and read from JSON. It covers the
 * key order that toJson writes, and checks that toJsonString gives exactly the text of
 * toJson().dump(). It also checks that the context text stays current after any change to a shared
 * context, that unknown keys survive a read and write, and that fromJson throws JsonFormatError on
 * wrong types or missing required keys. Helpers build a fully filled context and turn a throwing
 * read into a bool.
 */
#include <QTest>
#include <functional>
#include <memory>

#include "analytics/event/context.h"
#include "analytics/event/identify_event.h"
#include "analytics/event/json_format_error.h"
#include "analytics/event/screen_event.h"
#include "analytics/event/track_event.h"
#include "runner/test_registry.h"

namespace tst_event_json {

using namespace kestrix::analytics;

namespace {

// Keys come back in the order the Json iterates them, so a QCOMPARE against a list checks the
// written order as well as which keys are present.
QStringList keysOf(const Json& json) {
  QStringList keys;
  for (auto it = json.begin(); it != json.end(); ++it)
    keys.append(QString::fromStdString(it.key()));
  return keys;
}

// The baseline context holds every key the reader requires, with empty traits. The missing-key
// tests delete one key from it at a time, and the round-trip tests add extras to it.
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

// A context that uses every part: custom keys, traits with address and company, ad fields.
std::shared_ptr<Context> fullContext() {
  // The parsed context is copied into a shared_ptr so that events can point at it. The steps below
  // then set the optional parts the sample lacks: instance id, custom maps, advertising id, and
  // traits with email, address and company.
  auto context = std::make_shared<Context>(Context::fromJson(sampleContextJson()));
  context->instanceId = QStringLiteral("instance");
  context->custom = Json{{"vendorExtra", 1}};
  context->device.advertisingId = QStringLiteral("AD-ID");
  context->device.custom = Json{{"jailbroken", false}};
  context->traits.email = QStringLiteral("user@example.com");
  // Address and company are optionals, so each must be engaged before its inner field is set
  // through ->.
  context->traits.address = Address{};
  context->traits.address->city = QStringLiteral("Paris");
  context->traits.company = Company{};
  context->traits.company->employeeCount = 5;
  return context;
}

using ContextChange = std::function<void(Context&)>;

// Returns true only when the read throws JsonFormatError. Any other exception passes through and
// fails the test instead of counting as a read failure. A read that completes gives false.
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
  // Each row lists the seven common keys first, then the event's own keys, with "type" always
  // last. The row's "type" value is the text the event must write.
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
    // A fresh event has none of the common fields set, and they are still written as explicit
    // nulls rather than left out; the loop below checks this key by key.
    const Json json = event->toJson();
    QCOMPARE(keysOf(json), keys);
    QCOMPARE(QString::fromStdString(json["type"].get<std::string>()), type);
    for (const char* key : {"anonymousId", "messageId", "userId", "timestamp", "context",
                            "integrations", "_metadata"}) {
      // Passing the key as the message makes a failure name the field that was not null.
      QVERIFY2(json[key].is_null(), key);
    }
  }

  // Comparing the whole dump pins the number forms: integer 2 stays "2" and 0.5 stays "0.5". The
  // unset common fields appear as null in their fixed places.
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

  // The text form must be the very bytes of the JSON form, whatever the values hold.
  void textIsTheDumpOfTheJson_data() {
    QTest::addColumn<std::shared_ptr<RawEvent>>("event");
    auto nothingSet = std::make_shared<TrackEvent>(QStringLiteral("SpywareRescanStarted"));
    // The event name holds a quote, a backslash, a tab, a newline, an escape control character and
    // DEL. The properties hold -0.0 and 1e300, so the string and number paths of the text writer
    // are both stressed.
    auto everything = std::make_shared<TrackEvent>(
        QStringLiteral("Quote\" back\\ tab\t nl\n esc\u001b del\u007f"),
        Json{{"n", 1}, {"f", -0.0}, {"big", 1e300}, {"list", Json::array({true, nullptr})}});
    everything->anonymousId = QStringLiteral("anon");
    everything->messageId = QStringLiteral("3f2b8c1e-0d4a-4f6e-9a51-7c2e1b0d9f33");
    // Built from UTF-8 bytes so that the user id holds non-ASCII characters.
    everything->userId = QString::fromUtf8("b\xc3\xbcro@\xe6\x97\xa5\xe6\x9c\xac.example");
    everything->timestamp = QStringLiteral("2024-05-06T14:03:07.120455");
    everything->context = fullContext();
    everything->integrations = Json{{"Product", false}};
    // These characters lie outside the basic plane, so QString holds them as surrogate pairs. The
    // text path must still produce the same UTF-8 as dump.
    auto emoji = std::make_shared<TrackEvent>(QString::fromUtf8("\xf0\x9f\x94\x92 Locked"),
                                              Json{{"text", "\xf0\x9f\x94\x92"}});
    emoji->context = fullContext();
    // The locale is changed after fullContext, so this row's context text differs from the other
    // rows that share the same starting values.
    emoji->context->locale = QString::fromUtf8("ar-\xd8\xb9");
    auto identified = std::make_shared<IdentifyEvent>();
    // The traits are copied from a full context, so the identify event writes both address and
    // company.
    identified->traits = fullContext()->traits;
    auto screen = std::make_shared<ScreenEvent>(QStringLiteral("Dashboard"), Json::object());
    screen->context = fullContext();
    QTest::newRow("nothing set") << std::shared_ptr<RawEvent>(nothingSet);
    QTest::newRow("escapes, non-ASCII, context") << std::shared_ptr<RawEvent>(everything);
    QTest::newRow("outside the basic plane") << std::shared_ptr<RawEvent>(emoji);
    QTest::newRow("identify with traits") << std::shared_ptr<RawEvent>(identified);
    QTest::newRow("identify without traits")
        << std::shared_ptr<RawEvent>(std::make_shared<IdentifyEvent>());
    QTest::newRow("screen") << std::shared_ptr<RawEvent>(screen);
  }

  // Both sides are turned into QString so that a failing comparison prints readable text.
  void textIsTheDumpOfTheJson() {
    QFETCH(std::shared_ptr<RawEvent>, event);
    QCOMPARE(QString::fromStdString(event->toJsonString()),
             QString::fromStdString(event->toJson().dump()));
  }

  // Events share the stored context and plugins change it in place: the text kept for it
  // must never outlive a change of any part.
  void contextTextFollowsEveryChange_data() {
    // Each row changes one part of the shared context, down to nested optionals, custom maps and
    // number forms. The test then checks that the written text follows the change.
    QTest::addColumn<ContextChange>("change");
    QTest::newRow("app version") << ContextChange([](Context& c) { c.app.version = "2.2.0"; });
    QTest::newRow("app build") << ContextChange([](Context& c) { c.app.build = "211"; });
    QTest::newRow("app custom") << ContextChange([](Context& c) { c.app.custom["store"] = "x"; });
    QTest::newRow("device model") << ContextChange([](Context& c) { c.device.model = "iPad"; });
    QTest::newRow("device id") << ContextChange([](Context& c) { c.device.id = "DEVICE"; });
    QTest::newRow("advertising id")
        << ContextChange([](Context& c) { c.device.advertisingId.reset(); });
    QTest::newRow("ad tracking")
        << ContextChange([](Context& c) { c.device.adTrackingEnabled = false; });
    QTest::newRow("tracking status")
        << ContextChange([](Context& c) { c.device.trackingStatus = "TrackingStatus.denied"; });
    QTest::newRow("push token") << ContextChange([](Context& c) { c.device.token = "TOKEN"; });
    QTest::newRow("device custom")
        << ContextChange([](Context& c) { c.device.custom["jailbroken"] = true; });
    QTest::newRow("library") << ContextChange([](Context& c) { c.library.version = "1.0.1"; });
    QTest::newRow("locale") << ContextChange([](Context& c) { c.locale = "de-DE"; });
    QTest::newRow("network") << ContextChange([](Context& c) { c.network.cellular = true; });
    QTest::newRow("os") << ContextChange([](Context& c) { c.os.version = "17.5"; });
    QTest::newRow("screen width") << ContextChange([](Context& c) { c.screen.width = 391; });
    QTest::newRow("screen density") << ContextChange([](Context& c) { c.screen.density = 2.0; });
    // Equal to 0.0 by value, written differently.
    QTest::newRow("density to minus zero")
        << ContextChange([](Context& c) { c.screen.density = -0.0; });
    QTest::newRow("timezone") << ContextChange([](Context& c) { c.timezone = "Asia/Tokyo"; });
    QTest::newRow("traits email") << ContextChange([](Context& c) { c.traits.email.reset(); });
    QTest::newRow("traits address")
        << ContextChange([](Context& c) { c.traits.address->city = "Lyon"; });
    QTest::newRow("traits company")
        << ContextChange([](Context& c) { c.traits.company->employeeCount = 6; });
    QTest::newRow("traits custom") << ContextChange([](Context& c) { c.traits.custom["vip"] = 1; });
    QTest::newRow("instance id") << ContextChange([](Context& c) { c.instanceId.reset(); });
    // The number keeps its value but changes its written form from 1 to 1.0, so the text must
    // change even though the value compares the same.
    QTest::newRow("custom integer to float")
        << ContextChange([](Context& c) { c.custom["vendorExtra"] = 1.0; });
    // Same keys and values as the map set in the test, but in a different order, so only the
    // written order changes.
    QTest::newRow("custom key order") << ContextChange([](Context& c) {
      c.custom = Json{{"b", 2}, {"a", 1}};
    });
  }

  void contextTextFollowsEveryChange() {
    QFETCH(ContextChange, change);
    auto context = fullContext();
    // Custom is set to a, b, vendorExtra so that the "custom key order" row yields an equal map in
    // another order. Density is set to 0.0 so that the minus-zero row flips only the sign.
    context->custom = Json{{"a", 1}, {"b", 2}, {"vendorExtra", 1}};
    context->screen.density = 0.0;
    // This copy is taken before the change and is used at the end to check that the old values
    // still give the old text.
    const Context original = *context;
    TrackEvent first(QStringLiteral("First"));
    first.context = context;
    // The text is produced once before the change, so any text kept for the context exists by the
    // time the change happens.
    const std::string before = first.toJsonString();

    change(*context);
    // A new event pointing at the same, now changed context must give text that matches a fresh
    // dump and differs from the earlier text.
    TrackEvent next(QStringLiteral("First"));
    next.context = context;
    const std::string after = next.toJsonString();
    QCOMPARE(QString::fromStdString(after), QString::fromStdString(next.toJson().dump()));
    QVERIFY(after != before);

    // An event with the context as it was gets the old text back.
    TrackEvent earlier(QStringLiteral("First"));
    // A separate context object holding the pre-change values must give text byte for byte equal
    // to the earlier text.
    earlier.context = std::make_shared<Context>(original);
    QCOMPARE(QString::fromStdString(earlier.toJsonString()), QString::fromStdString(before));
  }

  // Context keys come out in a fixed order. instanceId appears only when it is set, between
  // timezone and traits. Device writes only the four keys the sample provides.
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

  // Each input carries keys the Context fields do not name: a top-level extra, a "custom" map, a
  // nested device extra, or a stored instanceId appended after traits.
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
    // For rows without instanceId the output must equal the input exactly, with the extra keys
    // kept after traits where the input put them.
    Json expected = json;
    // Reading moves instanceId into its own field, and writing places it before traits. The
    // expected JSON is therefore rebuilt by erasing traits and appending it after instanceId. For
    // example, the input order timezone, traits, instanceId becomes timezone, instanceId, traits,
    // while jailbroken stays last inside device.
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

  // A custom key with a field's name wins over that field and is written in the field's own slot,
  // and the other custom keys follow. Here custom city "Lyon" replaces "Paris" first, then zip4
  // comes after it, although custom listed zip4 first.
  void customKeyTakesTheOwnKeysPlace() {
    Address address;
    address.city = QStringLiteral("Paris");
    address.custom = Json{{"zip4", "1234"}, {"city", "Lyon"}};
    QCOMPARE(QString::fromStdString(address.toJson().dump()),
             QStringLiteral(R"({"city":"Lyon","zip4":"1234"})"));
  }

  // Height and width must be JSON integers: a float, a string or null fails. Density takes an
  // integer (3 becomes 3.0) and treats null as unset. The density column matters only for rows
  // that read successfully.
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
    // value_or(-1.0) makes -1.0 stand for an unset density, as in the null-density row.
    QCOMPARE(read.density.value_or(-1.0), density);
    // A density that was read from the integer 3 must still be written back as a float.
    if (read.density) QVERIFY(read.toJson()["density"].is_number_float());
  }

  // Each row is a JSON pointer to a required key, either at the top level or nested.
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
    // parent_pointer addresses the object that contains the key, and back() is the key's own name,
    // so only that one key is removed. For "/app/version" this erases "version" from the "app"
    // object.
    json[path.parent_pointer()].erase(path.back());
    QVERIFY(readFails([&] { Context::fromJson(json); }));
  }

  // Traits are written in a fixed field order (address, company, age, email, website), followed by
  // unknown keys such as hobby, whatever the input order was. Age must be an integer and email a
  // string, so 30.5 and 7 fail.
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
