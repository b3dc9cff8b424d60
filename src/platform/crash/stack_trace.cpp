/*
 * Records up to 64 return addresses with backtrace(), turns them into symbol text with
 * backtrace_symbols(), and joins that text into one string, a frame per line.
 */
#include "platform/crash/stack_trace.h"

#include <execinfo.h>

#include <QStringList>
#include <cstdlib>

namespace kestrix::platform {

QString currentStackTrace() {
  void* frames[64];
  // A stack deeper than 64 frames is cut to its innermost 64.
  const int count = backtrace(frames, 64);
  char** symbols = backtrace_symbols(frames, count);
  QStringList lines;
  // symbols is null when backtrace_symbols() fails; the loop then adds nothing and the trace is
  // empty.
  for (int i = 0; symbols && i < count; ++i) lines.append(QString::fromUtf8(symbols[i]));
  // backtrace_symbols() returns one malloc'd block holding every string, so a single free releases
  // them all.
  std::free(symbols);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace kestrix::platform
