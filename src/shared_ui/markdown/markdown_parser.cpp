/*
 * Converts Markdown text into MarkdownBlock trees by running md4c's callback parser. parse()
 * routes md4c's five callbacks to one Builder, which keeps a stack of open containers and at most
 * one open leaf. Block callbacks push and pop containers or open and close leaves. Span and text
 * callbacks append escaped HTML fragments to whatever out() currently targets. The Builder reads
 * the options by reference during the parse, so the options and the result vector must outlive it.
 */
#include "shared_ui/markdown/markdown_parser.h"

#include <QHash>
#include <QImageReader>
#include <optional>
#include <md4c.h>

#include "shared_ui/theme/kit_markup.h"

namespace kestrix::shared_ui {

namespace {

// With the no-HTML flag, md4c reports raw HTML as ordinary text, which text() then escapes like
// any other text.
constexpr unsigned kParserFlags = MD_FLAG_STRIKETHROUGH | MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_NOHTML;

// Turns one entity, as md4c reports it from ampersand to semicolon, into its character. Numeric
// forms skip the leading two or three characters and drop the final semicolon: "&#233;" (size 6)
// parses "233" as decimal, and "&#x1F;" parses "1F" as hex. Unparsable numbers, zero, surrogates
// and values past the Unicode range give U+FFFD. An unknown named entity comes back unchanged, so
// it shows as typed.
QString decodeEntity(const QString& entity) {
  static const QHash<QString, QString> named = {
      {QStringLiteral("&amp;"), QStringLiteral("&")},   {QStringLiteral("&lt;"), QStringLiteral("<")},
      {QStringLiteral("&gt;"), QStringLiteral(">")},    {QStringLiteral("&quot;"), QStringLiteral("\"")},
      {QStringLiteral("&apos;"), QStringLiteral("'")},  {QStringLiteral("&nbsp;"), QString(QChar(0xA0))},
      {QStringLiteral("&copy;"), QString(QChar(0xA9))}, {QStringLiteral("&mdash;"), QString(QChar(0x2014))},
      {QStringLiteral("&ndash;"), QString(QChar(0x2013))}};
  if (entity.startsWith(QLatin1String("&#"))) {
    const bool hex = entity.size() > 2 && (entity[2] == u'x' || entity[2] == u'X');
    bool ok = false;
    const uint code = entity.mid(hex ? 3 : 2, entity.size() - (hex ? 4 : 3)).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return QString(QChar(0xFFFD));
    const char32_t point = code;
    return QString::fromUcs4(&point, 1);
  }
  return named.value(entity, entity);
}

// Joins an attribute's substrings, decoding entity pieces and replacing NUL pieces with U+FFFD.
// md4c ends the offsets array with an entry equal to the attribute's size. That entry stops the
// loop and also marks the end of the last piece, so an empty attribute yields an empty string.
QString attributeText(const MD_ATTRIBUTE& attribute) {
  QString text;
  for (int i = 0; attribute.substr_offsets[i] < attribute.size; ++i) {
    const MD_OFFSET begin = attribute.substr_offsets[i];
    const MD_OFFSET end = attribute.substr_offsets[i + 1];
    const QString part = QString::fromUtf8(attribute.text + begin, static_cast<qsizetype>(end - begin));
    switch (attribute.substr_types[i]) {
      case MD_TEXT_ENTITY:
        text += decodeEntity(part);
        break;
      case MD_TEXT_NULLCHAR:
        text += QChar(0xFFFD);
        break;
      default:
        text += part;
    }
  }
  return text;
}

// Builds the blocks while md4c walks the text. Containers (document, quotes, list
// entries) collect blocks; leaves (paragraphs, headings, code) collect styled text. The
// text of a tight list entry arrives outside any leaf and becomes a paragraph of it.
class Builder {
 public:
  Builder(const MarkdownParser::Options& options, std::vector<MarkdownBlock>& root) : options_(options) {
    containers_.push_back({&root, nullptr, 0, {}});
  }

  // Every callback returns 0 so that md4c keeps parsing; a nonzero value would stop it.
  int enterBlock(MD_BLOCKTYPE type, void* detail) {
    switch (type) {
      case MD_BLOCK_DOC:
        break;
      case MD_BLOCK_QUOTE: {
        MarkdownBlock& quote = append(MarkdownBlock{.kind = MarkdownBlock::Kind::quote});
        containers_.push_back({&quote.children, nullptr, 0, {}});
        break;
      }
      case MD_BLOCK_UL:
      case MD_BLOCK_OL: {
        const bool ordered = type == MD_BLOCK_OL;
        MarkdownBlock& list = append(MarkdownBlock{.kind = MarkdownBlock::Kind::list, .ordered = ordered});
        // Ordered lists number from their first marker. A list starting at "3." sets the counter
        // to 2, so its entries get 3, 4, 5. Unordered lists start the counter at 0.
        const int start = ordered ? static_cast<int>(static_cast<MD_BLOCK_OL_DETAIL*>(detail)->start) : 1;
        containers_.push_back({nullptr, &list, start - 1, {}});
        break;
      }
      case MD_BLOCK_LI: {
        // A list entry opens directly inside a list, so the top container is the list's own, with
        // list set and blocks null.
        Container& list = containers_.back();
        list.list->items.push_back({list.counter + 1, {}});
        ++list.counter;
        containers_.push_back({&list.list->items.back().blocks, nullptr, 0, {}});
        break;
      }
      case MD_BLOCK_HR:
        append(MarkdownBlock{.kind = MarkdownBlock::Kind::rule});
        break;
      case MD_BLOCK_H:
        openLeaf(MarkdownBlock::Kind::heading, static_cast<int>(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level));
        break;
      case MD_BLOCK_CODE:
        openLeaf(MarkdownBlock::Kind::code, 0);
        break;
      default:
        // Paragraphs, and raw HTML blocks (shown as text).
        openLeaf(MarkdownBlock::Kind::paragraph, 0);
    }
    return 0;
  }

  int leaveBlock(MD_BLOCKTYPE type) {
    switch (type) {
      case MD_BLOCK_DOC:
      case MD_BLOCK_HR:
        break;
      case MD_BLOCK_QUOTE:
      case MD_BLOCK_UL:
      case MD_BLOCK_OL:
      case MD_BLOCK_LI:
        // Loose text of a tight entry becomes the entry's last paragraph before its container is
        // popped. For a quote or a list with nothing loose, this does nothing.
        flushLooseText();
        containers_.pop_back();
        break;
      default:
        if (leaf_) {
          // Without this, the final line end of a code block would leave an empty line below the
          // code.
          if (leaf_->kind == MarkdownBlock::Kind::code && leaf_->html.endsWith(QLatin1String("<br>"))) {
            leaf_->html.chop(4);
          }
          append(std::move(*leaf_));
          leaf_.reset();
        }
    }
    return 0;
  }

  int enterSpan(MD_SPANTYPE type, void* detail) {
    // Inside an image, every span is ignored. Nested images only adjust the depth, so that the
    // close of the outermost image is still recognised.
    if (imageDepth_ > 0) {
      if (type == MD_SPAN_IMG) ++imageDepth_;
      return 0;
    }
    switch (type) {
      case MD_SPAN_EM:
        out() += QLatin1String("<i>");
        break;
      case MD_SPAN_STRONG:
        out() += QLatin1String("<b>");
        break;
      case MD_SPAN_DEL:
        out() += QLatin1String("<s>");
        break;
      case MD_SPAN_A: {
        const QString href = attributeText(static_cast<MD_SPAN_A_DETAIL*>(detail)->href);
        if (options_.boldLinks) out() += QLatin1String("<b>");
        // The address is escaped for use inside the attribute. A bold link opens <b> before the
        // anchor and closes it after </a>, so the tags nest.
        out() += QStringLiteral("<a href=\"%1\">").arg(KitMarkup::escaped(href));
        break;
      }
      case MD_SPAN_IMG:
        // The depth rises even when imageTag returns nothing for a rejected source, so the
        // alternative text stays hidden either way.
        ++imageDepth_;
        out() += imageTag(attributeText(static_cast<MD_SPAN_IMG_DETAIL*>(detail)->src));
        break;
      default:
        break;
    }
    return 0;
  }

  int leaveSpan(MD_SPANTYPE type) {
    if (imageDepth_ > 0) {
      if (type == MD_SPAN_IMG) --imageDepth_;
      return 0;
    }
    switch (type) {
      case MD_SPAN_EM:
        out() += QLatin1String("</i>");
        break;
      case MD_SPAN_STRONG:
        out() += QLatin1String("</b>");
        break;
      case MD_SPAN_DEL:
        out() += QLatin1String("</s>");
        break;
      case MD_SPAN_A:
        out() += QLatin1String("</a>");
        if (options_.boldLinks) out() += QLatin1String("</b>");
        break;
      default:
        break;
    }
    return 0;
  }

  int text(MD_TEXTTYPE type, const MD_CHAR* data, MD_SIZE size) {
    // The alternative text of an image is not shown: the image stands for it.
    if (imageDepth_ > 0) return 0;
    const QString part = QString::fromUtf8(data, static_cast<qsizetype>(size));
    switch (type) {
      case MD_TEXT_SOFTBR:
        // A paragraph wrapped over several source lines reads as one line.
        out() += QLatin1Char(' ');
        break;
      case MD_TEXT_BR:
        out() += QLatin1String("<br>");
        break;
      case MD_TEXT_ENTITY:
        out() += KitMarkup::escaped(decodeEntity(part));
        break;
      case MD_TEXT_NULLCHAR:
        out() += QChar(0xFFFD);
        break;
      default:
        // Code too: inside code blocks md4c hands over the line ends as text of their own,
        // which become line breaks.
        out() += KitMarkup::escaped(part);
    }
    return 0;
  }

 private:
  // The pointers here stay valid: a vector only grows through the container on top of the stack,
  // and a block that owns an open container is not moved until that container is popped.
  struct Container {
    std::vector<MarkdownBlock>* blocks;  // quotes, list entries, the document
    MarkdownBlock* list;                 // lists
    int counter;                         // lists: the number of the last entry so far
    QString looseText;                   // list entries: text outside any paragraph
  };

  MarkdownBlock& append(MarkdownBlock block) {
    flushLooseText();
    std::vector<MarkdownBlock>& blocks = *containers_.back().blocks;
    blocks.push_back(std::move(block));
    return blocks.back();
  }

  void openLeaf(MarkdownBlock::Kind kind, int level) {
    flushLooseText();
    leaf_ = MarkdownBlock{.kind = kind, .level = level};
  }

  void flushLooseText() {
    Container& top = containers_.back();
    // A list's own container has no block vector, so it is skipped.
    if (top.looseText.isEmpty() || !top.blocks) return;
    top.blocks->push_back(MarkdownBlock{.kind = MarkdownBlock::Kind::paragraph, .html = std::move(top.looseText)});
    top.looseText.clear();
  }

  // Text goes to the open leaf. With no leaf open, as in a tight list entry, it collects as loose
  // text of the top container.
  QString& out() { return leaf_ ? leaf_->html : containers_.back().looseText; }

  QString imageTag(const QString& source) const {
    const QUrl relative(source);
    // An empty source, or one with a scheme of its own, produces no tag, so the image drops out
    // entirely.
    if (source.isEmpty() || !relative.isRelative()) return {};
    const QUrl url = options_.assetRoot.resolved(relative);
    QString tag = QStringLiteral("<img src=\"%1\" align=\"middle\"").arg(KitMarkup::escaped(url.toString()));
    if (options_.imageHeight > 0) {
      const int height = options_.imageHeight;
      int width = height;
      // QImageReader reads resources through a ":" path, so "qrc:/icons/a.png" becomes
      // ":/icons/a.png"; every other URL goes through toLocalFile.
      const QString path = url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
      const QSize natural = QImageReader(path).size();
      // The width keeps the asset's aspect ratio: with imageHeight 24, a 200 by 100 picture gets
      // width 48. When the natural size can't be read, the box stays square.
      if (natural.isValid() && natural.height() > 0) width = qRound(double(natural.width()) * height / natural.height());
      tag += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(width).arg(height);
    }
    // A no-break space on each side keeps the picture off the words around it and on their
    // line. Written as an entity: styled text folds a space character next to a picture
    // into the picture's own room.
    return QStringLiteral("&nbsp;") + tag + QStringLiteral(">&nbsp;");
  }

  const MarkdownParser::Options& options_;
  std::vector<Container> containers_;
  std::optional<MarkdownBlock> leaf_;
  int imageDepth_ = 0;
};

}  // namespace

std::vector<MarkdownBlock> MarkdownParser::parse(const QString& text) const {
  std::vector<MarkdownBlock> blocks;
  Builder builder(options_, blocks);
  MD_PARSER parser{};
  parser.flags = kParserFlags;
  // Capture-less lambdas convert to md4c's plain function pointers, and each one reaches the
  // Builder through the user-data pointer passed to md_parse.
  parser.enter_block = [](MD_BLOCKTYPE type, void* detail, void* self) {
    return static_cast<Builder*>(self)->enterBlock(type, detail);
  };
  parser.leave_block = [](MD_BLOCKTYPE type, void*, void* self) { return static_cast<Builder*>(self)->leaveBlock(type); };
  parser.enter_span = [](MD_SPANTYPE type, void* detail, void* self) {
    return static_cast<Builder*>(self)->enterSpan(type, detail);
  };
  parser.leave_span = [](MD_SPANTYPE type, void*, void* self) { return static_cast<Builder*>(self)->leaveSpan(type); };
  parser.text = [](MD_TEXTTYPE type, const MD_CHAR* data, MD_SIZE size, void* self) {
    return static_cast<Builder*>(self)->text(type, data, size);
  };
  // md4c works on UTF-8 bytes, so every offset and size it reports counts bytes of this array,
  // which stays alive until md_parse returns.
  const QByteArray utf8 = text.toUtf8();
  md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, &builder);
  return blocks;
}

}  // namespace kestrix::shared_ui
