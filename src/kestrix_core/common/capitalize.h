#pragma once

#include <QString>

namespace kestrix::core {

// Core rule: the first character upper-cased, the rest unchanged ("hELLO" -> "HELLO").
// Empty text stays empty.
QString capitalize(const QString& text);

// Rule of the screens: the first character upper-cased, the rest lower-cased
// ("hELLO" -> "Hello"). Empty text stays empty.
QString capitalizeWord(const QString& text);

}  // namespace kestrix::core
