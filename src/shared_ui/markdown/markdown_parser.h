#pragma once

#include <QString>
#include <QUrl>
#include <vector>

#include "shared_ui/markdown/markdown_block.h"

namespace kestrix::shared_ui {

// Turns a Markdown text (CommonMark with strikethrough and bare-URL autolinks; raw HTML is
// shown as text) into the block model of the step pages. Soft line breaks become spaces,
// hard breaks <br>. List entries are numbered from the list's first marker on, each list
// (nested ones too) with its own counter.
class MarkdownParser {
 public:
  struct Options {
    // Inline images name assets: relative paths resolved against this root. Images with a
    // scheme of their own are dropped, so a text never makes the page fetch anything.
    QUrl assetRoot = QUrl(QStringLiteral("qrc:/"));
    // Height of inline images in points (the width keeps the asset's aspect ratio); 0 keeps
    // their natural size.
    int imageHeight = 0;
    // Links drawn bold as well as in the link colour.
    bool boldLinks = false;
  };

  MarkdownParser() = default;
  explicit MarkdownParser(Options options) : options_(std::move(options)) {}

  std::vector<MarkdownBlock> parse(const QString& text) const;

  const Options& options() const { return options_; }

 private:
  Options options_;
};

}  // namespace kestrix::shared_ui
