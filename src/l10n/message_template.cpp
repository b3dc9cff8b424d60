/*
 * Parses a message text once into an ordered list of pieces, each either literal text (arg -1) or
 * the index of a named argument, then joins those pieces with the caller's argument strings.
 * parse() walks the text and folds runs of non-placeholder characters into one literal piece. It
 * also sums the literal lengths into m_literalLength, which format() adds to the argument lengths
 * so it reserves the output once. uses() scans the same pieces for an argument index.
 */
#include "l10n/message_template.h"

#include "l10n/catalogue_error.h"

namespace kestrix::l10n {
namespace {

// Only ASCII letters can start a placeholder name, so "{1}" or "{é}" stays literal text.
bool isIdentifierStart(QChar c) { return c.isLetter() && c.unicode() < 128; }
bool isIdentifierPart(QChar c) { return (c.isLetterOrNumber() || c == u'_') && c.unicode() < 128; }

// Length of the placeholder name starting at `from` if a "}" closes it, else 0.
qsizetype placeholderLength(const QString& text, qsizetype from) {
  if (from >= text.size() || !isIdentifierStart(text[from])) return 0;
  qsizetype end = from + 1;
  while (end < text.size() && isIdentifierPart(text[end])) ++end;
  // Example: for "{count}" with `from` at 'c', end stops at '}' and the result is 5; for "{count"
  // with no closing brace the result is 0.
  return end < text.size() && text[end] == u'}' ? end - from : 0;
}

}  // namespace

MessageTemplate MessageTemplate::parse(const QString& text, std::span<const std::string_view> argNames) {
  MessageTemplate result;
  QString literal;
  qsizetype i = 0;
  while (i < text.size()) {
    // A "{" that does not open a well-formed placeholder is copied as literal text, like any other
    // character.
    const qsizetype length = text[i] == u'{' ? placeholderLength(text, i + 1) : 0;
    if (length == 0) {
      literal += text[i++];
      continue;
    }
    const QString name = text.mid(i + 1, length);
    int index = -1;
    // Each name is compared with every entry of argNames; when names repeat, the last matching
    // index wins.
    for (size_t a = 0; a < argNames.size(); ++a) {
      if (name == QLatin1StringView(argNames[a].data(), qsizetype(argNames[a].size()))) index = int(a);
    }
    // A well-formed name that is not among argNames fails at parse time, not at format time.
    if (index < 0) throw CatalogueError("unknown placeholder {" + name.toStdString() + "}");
    if (!literal.isEmpty()) {
      result.m_literalLength += literal.size();
      result.m_pieces.push_back({std::move(literal), -1});
      literal = QString();
    }
    result.m_pieces.push_back({QString(), index});
    // Skips the opening brace, the name and the closing brace: for "{n}", length 1 moves i by 3.
    i += length + 2;
  }
  if (!literal.isEmpty()) {
    result.m_literalLength += literal.size();
    result.m_pieces.push_back({std::move(literal), -1});
  }
  return result;
}

QString MessageTemplate::format(std::span<const QString> args) const {
  qsizetype size = m_literalLength;
  for (const Piece& piece : m_pieces) {
    // An argument index at or beyond args.size() is skipped here and in the loop below, so a short
    // args span drops that placeholder instead of reading out of range.
    if (piece.arg >= 0 && size_t(piece.arg) < args.size()) size += args[size_t(piece.arg)].size();
  }
  QString out;
  out.reserve(size);
  for (const Piece& piece : m_pieces) {
    if (piece.arg < 0) {
      out += piece.literal;
    } else if (size_t(piece.arg) < args.size()) {
      out += args[size_t(piece.arg)];
    }
  }
  return out;
}

bool MessageTemplate::uses(int index) const {
  for (const Piece& piece : m_pieces) {
    if (piece.arg == index) return true;
  }
  return false;
}

}  // namespace kestrix::l10n
