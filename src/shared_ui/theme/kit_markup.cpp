/*
 * Implements the markup helpers. escaped and isolated prepare values to be placed into markup.
 * readsMarkup inspects an item's textFormat property, and shownText uses that to choose between
 * the raw text and the plain text a QTextDocument makes from it.
 */
#include "shared_ui/theme/kit_markup.h"

#include <QQuickItem>
#include <QTextDocument>

#include "l10n/isolated.h"

namespace kestrix::shared_ui {
namespace {

// Values of Text.textFormat and TextEdit.textFormat (rich text is 1, Text's styled text 4).
constexpr int kPlainText = 0;
constexpr int kAutoText = 2;
constexpr int kMarkdownText = 3;

}  // namespace

QString KitMarkup::escaped(const QString& text) {
  // Escaping comes first, so the inserted <br> tags are not themselves escaped.
  return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString KitMarkup::isolated(const QString& value) { return l10n::isolated(value); }

bool KitMarkup::readsMarkup(const QQuickItem& item) {
  const QVariant format = item.property("textFormat");
  if (!format.isValid()) return false;  // a TextInput: plain text only
  switch (format.toInt()) {
    case kPlainText:
      return false;
    case kAutoText:
      // Follows Qt's guess on the current text, so the answer for one item can change as its text
      // changes.
      return Qt::mightBeRichText(item.property("text").toString());
    default:
      return true;
  }
}

QString KitMarkup::shownText(const QQuickItem& item) {
  const QString text = item.property("text").toString();
  if (!readsMarkup(item)) return text;
  QTextDocument document;
  // Every markup format other than Markdown, styled text included, is parsed as HTML.
  if (item.property("textFormat").toInt() == kMarkdownText) document.setMarkdown(text);
  else document.setHtml(text);
  return document.toPlainText();
}

}  // namespace kestrix::shared_ui
