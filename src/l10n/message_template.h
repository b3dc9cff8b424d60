#pragma once

#include <QString>
#include <span>
#include <string_view>
#include <vector>

namespace kestrix::l10n {

// A text with "{name}" placeholders, split once into literal pieces and argument slots
// so that formatting is a single concatenation.
class MessageTemplate {
 public:
  // Splits `text`. A brace pair around an identifier is a placeholder and must name one
  // of `argNames` (else CatalogueError); any other brace is literal text.
  static MessageTemplate parse(const QString& text, std::span<const std::string_view> argNames);

  // The text with every placeholder replaced by its argument (args in argNames order).
  QString format(std::span<const QString> args) const;

  // Whether the placeholder of argument `index` occurs in the text.
  bool uses(int index) const;

 private:
  struct Piece {
    QString literal;
    int arg = -1;
  };
  std::vector<Piece> m_pieces;
  qsizetype m_literalLength = 0;
};

}  // namespace kestrix::l10n
