/*
 * A test double kept in memory: the last text written is the clipboard's content.
 */
#include "platform/clipboard/recording_clipboard.h"

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

QCoro::Task<> RecordingClipboard::setText(QString text) {
  // The failure check comes first, so a refused setText records nothing.
  failIfSet();
  written_.append(std::move(text));
  co_return;
}

QCoro::Task<std::optional<QString>> RecordingClipboard::text() {
  failIfSet();
  if (written_.isEmpty()) co_return std::nullopt;
  const QString last = written_.constLast();
  co_return last;
}

void RecordingClipboard::failIfSet() const {
  // The code equals UnavailableException::code(), so throwIfUnavailable turns this failure into an
  // UnavailableException.
  if (fails_) throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("The clipboard failed"));
}

}  // namespace kestrix::platform
