#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <vector>

#include "shared_ui/markdown/markdown_block.h"
#include "shared_ui/markdown/markdown_parser.h"
#include "shared_ui/markdown/url_opener.h"

namespace kestrix::shared_ui {

// The QML face of the Markdown block model: the view sets the text and its inline-image
// and link settings; `blocks` is parsed once when the QML object is complete and again
// only when one of them is set later, never on a plain re-layout. Each block is a map:
//   { kind: "paragraph" | "heading" | "code" | "quote" | "rule" | "list",
//     html, level, ordered, items: [ { number, blocks: [...] } ], children: [...] }
class MarkdownDocument : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QUrl assetRoot READ assetRoot WRITE setAssetRoot NOTIFY assetRootChanged)
  Q_PROPERTY(int imageHeight READ imageHeight WRITE setImageHeight NOTIFY imageHeightChanged)
  Q_PROPERTY(bool boldLinks READ boldLinks WRITE setBoldLinks NOTIFY boldLinksChanged)
  Q_PROPERTY(kestrix::shared_ui::UrlOpener* urlOpener READ urlOpener WRITE setUrlOpener NOTIFY urlOpenerChanged)
  Q_PROPERTY(QVariantList blocks READ blocks NOTIFY blocksChanged)

 public:
  explicit MarkdownDocument(QObject* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  QUrl assetRoot() const { return options_.assetRoot; }
  void setAssetRoot(const QUrl& root);
  int imageHeight() const { return options_.imageHeight; }
  void setImageHeight(int height);
  bool boldLinks() const { return options_.boldLinks; }
  void setBoldLinks(bool bold);
  UrlOpener* urlOpener() const { return urlOpener_; }
  void setUrlOpener(UrlOpener* opener);

  QVariantList blocks() const { return blocks_; }

  // Opens a tapped link through the URL opener; without one the link stays closed (logged).
  Q_INVOKABLE void openLink(const QString& link);

  void classBegin() override { deferred_ = true; }
  void componentComplete() override;

  static QVariantList toVariant(const std::vector<MarkdownBlock>& blocks);

 signals:
  void textChanged();
  void assetRootChanged();
  void imageHeightChanged();
  void boldLinksChanged();
  void urlOpenerChanged();
  void blocksChanged();

 private:
  void reparse();

  QString text_;
  MarkdownParser::Options options_;
  QPointer<UrlOpener> urlOpener_;
  QVariantList blocks_;
  // Set while QML assigns the initial properties: parse once, at completion.
  bool deferred_ = false;
};

}  // namespace kestrix::shared_ui
