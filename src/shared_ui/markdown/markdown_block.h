#pragma once

#include <QString>
#include <vector>

namespace kestrix::shared_ui {

// One top-level or nested block of a Markdown text, as the step pages draw it. Inline
// content is kept as Qt styled text (escaped text with <b>, <i>, <s>, <a href>, <img>, <br>).
struct MarkdownBlock {
  enum class Kind { paragraph, heading, code, quote, rule, list };

  // One entry of a list: the number it shows (ordered lists only) and its own blocks.
  struct Item {
    int number = 0;
    std::vector<MarkdownBlock> blocks;

    bool operator==(const Item&) const = default;
  };

  Kind kind = Kind::paragraph;
  // Styled text of a paragraph, heading or code block.
  QString html;
  // 1 to 6 for a heading.
  int level = 0;
  // Lists: numbered or bulleted, and their entries in document order.
  bool ordered = false;
  std::vector<Item> items;
  // Quotes: the quoted blocks.
  std::vector<MarkdownBlock> children;

  bool operator==(const MarkdownBlock&) const = default;
};

}  // namespace kestrix::shared_ui
