#pragma once

#include <QString>

namespace kestrix::analytics {

// The kind of an analytics log line.
enum class LogFilterKind { error = 0, warning = 1, debug = 2 };

// "ERROR", "Warning" or "Debug".
QString logFilterKindText(LogFilterKind kind);

}  // namespace kestrix::analytics
