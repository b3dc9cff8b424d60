#pragma once

#include <QString>

namespace kestrix::l10n {

// `value` ready to stand inside a sentence of the App: a value from outside (a name, an
// address, a title a server sent, what the user typed) between a first-strong isolate
// (U+2068) and a pop-directional isolate (U+2069), so that its own direction (a
// right-to-left override, Arabic letters) stays inside it and the App's words around it keep
// their order. The value itself is unchanged. Isolates or pops it leaves unmatched are
// matched at its ends, so none reaches past it; each of its paragraphs (it may hold
// paragraph separators, which end every isolate) is isolated on its own. Empty text stays
// empty. A value shown alone, not inside a sentence, is shown as it is, without isolates.
QString isolated(const QString& value);

}  // namespace kestrix::l10n
