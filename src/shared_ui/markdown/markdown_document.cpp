/*
 * Holds a Markdown text and the parser options for QML and exposes the parsed result as nested
 * variant lists. Every setter that affects parsing stores its value, emits its signal and
 * reparses. While deferred_ is set, reparse does nothing; componentComplete clears it and parses
 * once. Tapped links go to the UrlOpener that has been set.
 */
#include "shared_ui/markdown/markdown_document.h"

#include <QDebug>
#include <QVariantMap>

namespace kestrix::shared_ui {

namespace {

QString kindName(MarkdownBlock::Kind kind) {
  switch (kind) {
    case MarkdownBlock::Kind::paragraph:
      return QStringLiteral("paragraph");
    case MarkdownBlock::Kind::heading:
      return QStringLiteral("heading");
    case MarkdownBlock::Kind::code:
      return QStringLiteral("code");
    case MarkdownBlock::Kind::quote:
      return QStringLiteral("quote");
    case MarkdownBlock::Kind::rule:
      return QStringLiteral("rule");
    case MarkdownBlock::Kind::list:
      return QStringLiteral("list");
  }
  // Reached only for a value outside the enumerators; it gives an empty name.
  return {};
}

}  // namespace

MarkdownDocument::MarkdownDocument(QObject* parent) : QObject(parent) {}

void MarkdownDocument::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  emit textChanged();
  reparse();
}

void MarkdownDocument::setAssetRoot(const QUrl& root) {
  if (root == options_.assetRoot) return;
  options_.assetRoot = root;
  emit assetRootChanged();
  reparse();
}

void MarkdownDocument::setImageHeight(int height) {
  if (height == options_.imageHeight) return;
  options_.imageHeight = height;
  emit imageHeightChanged();
  reparse();
}

void MarkdownDocument::setBoldLinks(bool bold) {
  if (bold == options_.boldLinks) return;
  options_.boldLinks = bold;
  emit boldLinksChanged();
  reparse();
}

void MarkdownDocument::setUrlOpener(UrlOpener* opener) {
  if (opener == urlOpener_) return;
  urlOpener_ = opener;
  // The opener is read only when a link is tapped, so changing it needs no reparse.
  emit urlOpenerChanged();
}

void MarkdownDocument::openLink(const QString& link) {
  const QUrl url(link);
  // Empty or unparsable links are ignored.
  if (!url.isValid() || url.isEmpty()) return;
  if (!urlOpener_) {
    qWarning("A link was tapped on a view without a URL opener: it stays closed");
    return;
  }
  urlOpener_->open(url);
}

// Recurses as MarkdownBlock nests: list items and quote children become nested lists of maps, and
// every block map carries the same six keys whatever its kind.
QVariantList MarkdownDocument::toVariant(const std::vector<MarkdownBlock>& blocks) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(blocks.size()));
  for (const MarkdownBlock& block : blocks) {
    QVariantList items;
    for (const MarkdownBlock::Item& item : block.items) {
      items.append(QVariantMap{{QStringLiteral("number"), item.number},
                               {QStringLiteral("blocks"), toVariant(item.blocks)}});
    }
    list.append(QVariantMap{{QStringLiteral("kind"), kindName(block.kind)},
                            {QStringLiteral("html"), block.html},
                            {QStringLiteral("level"), block.level},
                            {QStringLiteral("ordered"), block.ordered},
                            {QStringLiteral("items"), items},
                            {QStringLiteral("children"), toVariant(block.children)}});
  }
  return list;
}

void MarkdownDocument::componentComplete() {
  deferred_ = false;
  reparse();
}

void MarkdownDocument::reparse() {
  if (deferred_) return;
  // Parses with the current options and replaces the whole block list; blocksChanged fires on each
  // reparse, even when the result is equal.
  blocks_ = toVariant(MarkdownParser(options_).parse(text_));
  emit blocksChanged();
}

}  // namespace kestrix::shared_ui
