#pragma once

#include <QString>

namespace kestrix::platform {

// The calling thread's stack as the C library can symbolise it, one frame a line, innermost
// first: for reports of failures that are found, not thrown, and so carry no trace of their own.
QString currentStackTrace();

}  // namespace kestrix::platform
