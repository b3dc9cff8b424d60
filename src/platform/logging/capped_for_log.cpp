/*
 * Shortens outside text for a log line and keeps surrogate pairs whole.
 */
#include "platform/logging/capped_for_log.h"

namespace kestrix::platform {

QString cappedForLog(QStringView text, qsizetype limit) {
  if (text.size() <= limit) return text.toString();
  qsizetype cut = limit;
  // With a limit of 500 and a high surrogate at index 499, only 499 characters are kept.
  if (cut > 0 && text[cut - 1].isHighSurrogate()) --cut;
  return text.left(cut).toString() + QStringLiteral("... (%1 characters)").arg(text.size());
}

}  // namespace kestrix::platform
