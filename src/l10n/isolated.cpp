#include "l10n/isolated.h"

namespace kestrix::l10n {
namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool opensIsolate(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; }

// Appends one paragraph of a value between an isolate and its pop, with an isolate before
// it for each pop it holds without a match and a pop after it for each isolate it leaves
// open, so that the isolate around it closes where the paragraph ends.
void appendIsolated(QString& out, QStringView paragraph) {
  if (paragraph.isEmpty()) return;
  qsizetype open = 0;
  qsizetype unmatchedPops = 0;
  for (const QChar c : paragraph) {
    if (opensIsolate(c)) ++open;
    else if (c == kPopDirectionalIsolate) open > 0 ? --open : ++unmatchedPops;
  }
  out += QString(unmatchedPops + 1, QChar(kFirstStrongIsolate));
  out += paragraph;
  out += QString(open + 1, QChar(kPopDirectionalIsolate));
}

}  // namespace

QString isolated(const QString& value) {
  if (value.isEmpty()) return value;
  QString out;
  out.reserve(value.size() + 2);
  qsizetype start = 0;
  for (qsizetype i = 0; i <= value.size(); ++i) {
    if (i < value.size() && value.at(i).direction() != QChar::DirB) continue;
    appendIsolated(out, QStringView(value).sliced(start, i - start));
    if (i < value.size()) out += value.at(i);
    start = i + 1;
  }
  return out;
}

}  // namespace kestrix::l10n
