// Parsing of catalogue files against their schema, and placeholders in message texts.

#include <QTest>

#include "l10n/catalogue_error.h"
#include "l10n/isolated.h"
#include "l10n/message_catalogue.h"
#include "runner/test_registry.h"

namespace tst_message_catalogue {

using namespace kestrix::l10n;

namespace {

// These are one-name argument lists, used both as the allowed placeholders in the schema and as
// the names given to MessageTemplate::parse.
constexpr std::string_view kNameArg[] = {"name"};
constexpr std::string_view kCountArg[] = {"count"};
// The position of each entry is the index later passed to text, format and plural (0 title, 1
// greeting, 2 items). The entries hold the key, its allowed placeholders, and whether its value
// must be an object of plural forms.
constexpr MessageSpec kSchema[] = {
    {"title", {}, false},
    {"greeting", kNameArg, false},
    {"items", kCountArg, true},
};
// Every schema key appears once, each in its expected shape; the "@@locale" entry is accepted even
// though the schema does not list it.
const QByteArray kValid =
    R"({"@@locale": "en", "title": "Title", "greeting": "Hi {name}!", "items": {"one": "1 item", "other": "{count} items"}})";

}  // namespace

class MessageCatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void validFile() {
    const MessageCatalogue catalogue = MessageCatalogue::fromJson(kValid, kSchema, "en");
    QCOMPARE(catalogue.text(0), "Title");
    const QString name[] = {"Ada"};
    // Values are given in the order of the schema's placeholder names for that entry.
    QCOMPARE(catalogue.format(1, name), "Hi Ada!");
    const QString count[] = {"5"};
    // The numeric count chooses the form, while the string array fills {count}. Count 1 takes
    // "one", whose text has no placeholder, so the "5" passed with it never appears.
    QCOMPARE(catalogue.plural(2, 5, count), "5 items");
    QCOMPARE(catalogue.plural(2, 1, count), "1 item");
  }

  // Each row breaks one schema rule and is otherwise like a valid file. Rows whose plural has only
  // "other" show that this form alone is enough.
  void malformedFiles_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"title\": ");
    QTest::newRow("not an object") << QByteArray("[]");
    QTest::newRow("missing key") << QByteArray(R"({"title": "T", "greeting": "Hi {name}"})");
    QTest::newRow("unknown key") << QByteArray(
        R"({"title": "T", "greeting": "Hi {name}", "items": {"other": "x"}, "extra": "x"})");
    QTest::newRow("unknown placeholder") << QByteArray(
        R"({"title": "T", "greeting": "Hi {nmae}", "items": {"other": "x"}})");
    QTest::newRow("plural as plain text") << QByteArray(R"({"title": "T", "greeting": "Hi {name}", "items": "x"})");
    QTest::newRow("plain text as plural")
        << QByteArray(R"({"title": {"other": "T"}, "greeting": "Hi {name}", "items": {"other": "x"}})");
    QTest::newRow("plural without other")
        << QByteArray(R"({"title": "T", "greeting": "Hi {name}", "items": {"one": "x"}})");
    QTest::newRow("unknown plural form") << QByteArray(
        R"({"title": "T", "greeting": "Hi {name}", "items": {"other": "x", "several": "y"}})");
  }
  void malformedFiles() {
    QFETCH(QByteArray, json);
    // The parse must throw CatalogueError specifically; any other exception or no exception fails
    // the row.
    QVERIFY_THROWS_EXCEPTION(CatalogueError, MessageCatalogue::fromJson(json, kSchema, "en"));
  }

  // Only a brace directly followed by an identifier and a closing brace is a placeholder, and one
  // may repeat. Digits, an empty pair, a leading space or a missing closing brace all leave the
  // text as it is.
  void placeholders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("at the start") << "{name} waits"
                                  << "Ada waits";
    QTest::newRow("twice") << "{name} and {name}"
                           << "Ada and Ada";
    QTest::newRow("unclosed brace is text") << "{name {x"
                                            << "{name {x";
    QTest::newRow("non-identifier braces are text") << "{1} {} { name}"
                                                    << "{1} {} { name}";
    QTest::newRow("no placeholder") << "plain"
                                    << "plain";
  }
  void placeholders() {
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    const QString name[] = {"Ada"};
    // The text is parsed against the allowed name list, then formatted with values in that list's
    // order.
    QCOMPARE(MessageTemplate::parse(text, kNameArg).format(name), formatted);
  }

  // A value from outside stands in a sentence between an isolate (I: U+2068) and its pop
  // (P: U+2069), as it is; what it leaves open or pops too far is matched at its ends, and
  // each of its paragraphs (separated by S: U+2029) is isolated on its own.
  void isolatedValues_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("inSentence");
    // In each row the letters I, P, R, O and S stand for the controls named in the row titles and
    // in the comment above.
    QTest::newRow("plain") << "shop" << "IshopP";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("an override (R: U+202E), closed by the pop") << "Rpohs" << "IRpohsP";
    QTest::newRow("a pop without its isolate") << "aPRb" << "IIaPRbP";
    // The value's open isolate O gets one added P, and then the outer isolate gets its own P.
    QTest::newRow("an isolate left open (O: U+2067)") << "Oab" << "IOabPP";
    QTest::newRow("two paragraphs") << "aSRb" << "IaPSIRbP";
    // The empty paragraph after S receives no isolate pair, just as an empty value receives none.
    QTest::newRow("an empty paragraph") << "aS" << "IaPS";
  }
  void isolatedValues() {
    QFETCH(QString, value);
    QFETCH(QString, inSentence);
    // The letters above for the controls they stand for.
    const auto controls = [](QString text) {
      // The letters are swapped one after another; none of the inserted controls is one of these
      // letters, so no later replace changes an earlier one.
      return text.replace(u'I', QChar(0x2068)).replace(u'P', QChar(0x2069)).replace(u'R', QChar(0x202E))
          .replace(u'O', QChar(0x2067)).replace(u'S', QChar(0x2029));
    };
    // The expected text goes through the same letter swap, so both sides hold the real control
    // characters.
    QCOMPARE(kestrix::l10n::isolated(controls(value)), controls(inSentence));
  }
};

KESTRIX_CORE_TEST(MessageCatalogueTest)

}  // namespace tst_message_catalogue

#include "tst_message_catalogue.moc"
