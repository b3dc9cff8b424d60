/*
 * Tests the markdown parser's block model, its inline image sizing and bold-link option, its
 * reading of a real English catalogue text, and MarkdownDocument's deferred parsing and link
 * opening. Most cases compare one compact string from describe() with an expected form, so a whole
 * tree of blocks is checked in a single comparison. MarkdownDocument is driven the way QML drives
 * it: classBegin, then setters, then componentComplete. Links reach a RecordingUrlLauncher through
 * a UrlOpener, and RecordedFailures collects the reported failures so they can be compared line by
 * line.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QImage>

#include "l10n/app_localizations.h"
#include "platform/support/recorded_failures.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"
#include "shared_ui/markdown/markdown_document.h"
#include "shared_ui/markdown/markdown_parser.h"
#include "shared_ui/markdown/url_opener.h"

namespace tst_markdown_parser {

using kestrix::shared_ui::MarkdownBlock;
using kestrix::shared_ui::MarkdownDocument;
using kestrix::shared_ui::MarkdownParser;

namespace {

// A compact form of the block model: p(...) paragraph, h2(...) heading, code(...),
// quote[...], rule, ol[n:...|n:...] / ul[...] with each entry's blocks after its number.
QString describe(const std::vector<MarkdownBlock>& blocks) {
  // Blocks are described in order and joined by single spaces; an empty vector gives an empty
  // string, which the "empty text" row expects.
  QStringList parts;
  for (const MarkdownBlock& block : blocks) {
    switch (block.kind) {
      case MarkdownBlock::Kind::paragraph:
        // The block's HTML goes in as it is, so the parser's escaping shows in the expected
        // strings, e.g. "&lt;".
        parts << QStringLiteral("p(%1)").arg(block.html);
        break;
      case MarkdownBlock::Kind::heading:
        // "## Title" has level 2, so it becomes "h2(Title)".
        parts << QStringLiteral("h%1(%2)").arg(block.level).arg(block.html);
        break;
      case MarkdownBlock::Kind::code:
        parts << QStringLiteral("code(%1)").arg(block.html);
        break;
      case MarkdownBlock::Kind::quote:
        // A quote's children are described recursively, so nested blocks keep their own compact
        // form inside the brackets.
        parts << QStringLiteral("quote[%1]").arg(describe(block.children));
        break;
      case MarkdownBlock::Kind::rule:
        parts << QStringLiteral("rule");
        break;
      case MarkdownBlock::Kind::list: {
        QStringList items;
        for (const MarkdownBlock::Item& item : block.items) {
          // Ordered entries carry their own number, not their index, so "3. three" gives
          // "3:p(three)".
          items << (block.ordered ? QStringLiteral("%1:%2").arg(item.number).arg(describe(item.blocks))
                                  : describe(item.blocks));
        }
        // Entries are separated by '|'; a nested list is a further block of its entry, so it
        // follows that entry's paragraph after a space.
        parts << QStringLiteral("%1[%2]").arg(block.ordered ? "ol" : "ul", items.join(QLatin1Char('|')));
        break;
      }
    }
  }
  return parts.join(QLatin1Char(' '));
}

QString englishCatalogueText(const QString& key) {
  QFile file(kestrix::l10n::AppLocalizations::family().resourcePath(QStringLiteral("en")));
  // A missing resource or missing key both give an empty string, which the caller rejects with
  // isEmpty().
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value(key).toString();
}

}  // namespace

class TestMarkdownParser : public QObject {
  Q_OBJECT

 private slots:
  void blockModel_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty text") << "" << "";
    QTest::newRow("numbered steps with bold spans")
        << QStringLiteral("\n1. Open your device’s **Settings**\n2. Tap **General**\n")
        << QStringLiteral("ol[1:p(Open your device’s <b>Settings</b>)|2:p(Tap <b>General</b>)]");
    QTest::newRow("numbering from the first marker")
        << "3. three\n4. four\n5. five" << "ol[3:p(three)|4:p(four)|5:p(five)]";
    QTest::newRow("bullets") << "- one\n- two" << "ul[p(one)|p(two)]";
    // The inner list's three-space indent puts it inside the first entry, and it keeps its own
    // start of 5.
    QTest::newRow("nested list counts from its own start")
        << "1. outer\n\n   5. inner a\n   6. inner b\n2. next"
        << "ol[1:p(outer) ol[5:p(inner a)|6:p(inner b)]|2:p(next)]";
    QTest::newRow("loose list entries keep their paragraphs")
        << "1. first\n\n   more\n\n2. second" << "ol[1:p(first) p(more)|2:p(second)]";
    // Two trailing spaces make the hard break after "two"; the plain newline after "one" becomes a
    // space.
    QTest::newRow("soft break is a space, hard break a line break")
        << "one\ntwo  \nthree" << "p(one two<br>three)";
    QTest::newRow("paragraphs are separate blocks") << "one\n\ntwo" << "p(one) p(two)";
    QTest::newRow("text and raw HTML are escaped")
        << "a < b & <script>x</script>" << "p(a &lt; b &amp; &lt;script&gt;x&lt;/script&gt;)";
    // "&amp;" decodes to '&' and is escaped back, while "&copy;", "&#65;" and "&#x42;" end up as
    // plain characters.
    QTest::newRow("entities are decoded, then escaped")
        << "&copy; &amp; &#65; &#x42;" << "p(© &amp; A B)";
    QTest::newRow("emphasis and strikethrough") << "*it* ~~gone~~" << "p(<i>it</i> <s>gone</s>)";
    QTest::newRow("link") << "[help](https://example.com/?a=1&b=2)"
                          << "p(<a href=\"https://example.com/?a=1&amp;b=2\">help</a>)";
    QTest::newRow("heading, rule, quote, code")
        << "## Title\n\n---\n\n> quoted\n\n    code <x>"
        << "h2(Title) rule quote[p(quoted)] code(code &lt;x&gt;)";
    // Only the image is removed; the space before it stays, hence "p(see )".
    QTest::newRow("image with a scheme is dropped") << "see ![x](https://example.com/a.png)" << "p(see )";
  }

  void blockModel() {
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    QCOMPARE(describe(MarkdownParser().parse(markdown)), expected);
  }

  void inlineImagesAreAssetsOfTheGivenHeight() {
    MarkdownParser::Options options;
    options.imageHeight = 24;
    // No assetRoot is set, so the relative path is resolved under qrc:/, as the expected src
    // shows.
    const auto blocks = MarkdownParser(options).parse(QStringLiteral("Tap ![drawing](assets/icons/ios/settings.png) now"));
    QCOMPARE(describe(blocks),
             QStringLiteral("p(Tap &nbsp;<img src=\"qrc:/assets/icons/ios/settings.png\" align=\"middle\" "
                            "width=\"24\" height=\"24\">&nbsp; now)"));

    // A known asset keeps its aspect ratio at the given height.
    QTemporaryDir dir;
    QImage wide(48, 16, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(dir.filePath(QStringLiteral("wide.png"))));
    // The trailing slash makes "wide.png" resolve inside the temporary directory instead of
    // replacing its last path segment.
    options.assetRoot = QUrl::fromLocalFile(dir.path() + QLatin1Char('/'));
    const auto sized = MarkdownParser(options).parse(QStringLiteral("![w](wide.png)"));
    // The 48 x 16 image at height 24 is scaled by 24 / 16 = 1.5, so its width is 48 * 1.5 = 72.
    QVERIFY2(sized.front().html.contains(QStringLiteral("width=\"72\" height=\"24\"")), qPrintable(sized.front().html));
  }

  void boldLinks() {
    MarkdownParser::Options options;
    options.boldLinks = true;
    // With boldLinks the whole anchor is wrapped in <b>.
    QCOMPARE(describe(MarkdownParser(options).parse(QStringLiteral("[a](https://x.y)"))),
             QStringLiteral("p(<b><a href=\"https://x.y\">a</a></b>)"));
  }

  void catalogueStepsAreNumberedCards() {
    const QString steps = englishCatalogueText(QStringLiteral("systemCheckOsUpdateStepsSteps"));
    QVERIFY(!steps.isEmpty());
    const auto blocks = MarkdownParser().parse(steps);
    // The catalogue text must be one ordered list of six entries numbered 1 to 6, not several
    // lists that each restart at 1.
    QCOMPARE(blocks.size(), size_t(1));
    QVERIFY(blocks[0].ordered);
    QCOMPARE(blocks[0].items.size(), size_t(6));
    for (size_t i = 0; i < blocks[0].items.size(); ++i) QCOMPARE(blocks[0].items[i].number, int(i) + 1);
  }

  void documentParsesOnceWhenCompleteAndOpensLinksThroughItsOpener() {
    MarkdownDocument document;
    QSignalSpy parsed(&document, &MarkdownDocument::blocksChanged);
    // Between classBegin and componentComplete the setters only store values, so no signal fires
    // yet (count 0).
    document.classBegin();
    document.setText(QStringLiteral("1. a\n2. b"));
    document.setImageHeight(24);
    document.setBoldLinks(true);
    QCOMPARE(parsed.count(), 0);
    // All three settings are applied in a single parse, so blocksChanged fires once.
    document.componentComplete();
    QCOMPARE(parsed.count(), 1);
    // blocks() gives QML variant maps keyed "kind", "items" and "number".
    const QVariantMap list = document.blocks().front().toMap();
    QCOMPARE(list.value("kind").toString(), QStringLiteral("list"));
    QCOMPARE(list.value("items").toList().at(1).toMap().value("number").toInt(), 2);

    // Setting the same text again changes nothing; a new text parses again.
    document.setText(QStringLiteral("1. a\n2. b"));
    // An unchanged text does not parse again.
    QCOMPARE(parsed.count(), 1);
    document.setText(QStringLiteral("other"));
    QCOMPARE(parsed.count(), 2);

    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    document.setUrlOpener(&opener);
    document.openLink(QStringLiteral("https://example.com/help"));
    // An empty link opens nothing, so the launcher records just the one URL.
    document.openLink(QString());
    QCOMPARE(launcher.opens(), QList<QUrl>{QUrl(QStringLiteral("https://example.com/help"))});
  }

  // Links open through the App's URL launcher only: without an opener a tapped link stays
  // closed, and a refusal of the launcher is reported, never thrown into the event loop.
  void linksOpenThroughTheLauncherOnly() {
    MarkdownDocument document;
    // ignoreMessage makes the test fail if this warning is not emitted.
    QTest::ignoreMessage(QtWarningMsg, "A link was tapped on a view without a URL opener: it stays closed");
    document.openLink(QStringLiteral("https://example.com/help"));

    // Failures reported while this object lives are collected in its lines(), in order.
    kestrix::testing::RecordedFailures failures;
    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    // The text has no scheme, which gives the "malformed" line, the first expected one.
    opener.open(QUrl(QStringLiteral("support@example.com")));
    // From here the launcher refuses, so a well-formed URL yields the second, PlatformException
    // line.
    launcher.setFails(true);
    opener.open(QUrl(QStringLiteral("https://example.com/help")));
    QCOMPARE(failures.lines(), (QStringList{"opening a link: The URL is malformed",
                                            "opening a link: PlatformException(unavailable, The URL launcher failed)"}));
  }
};

KESTRIX_CORE_TEST(TestMarkdownParser)

}  // namespace tst_markdown_parser

#include "tst_markdown_parser.moc"
