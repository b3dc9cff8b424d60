#pragma once

#include <QString>
#include <QStringView>

namespace kestrix::platform {

// How much of one outside input (a link, a pushed or typed text, a control command) a log
// line carries.
inline constexpr qsizetype kLogTextLimit = 500;

// `text` as a log line may carry it: whole up to `limit` characters; longer text is cut
// there (never inside a surrogate pair) and followed by "... (<length> characters)", so one
// input cannot flood the log.
QString cappedForLog(QStringView text, qsizetype limit = kLogTextLimit);

}  // namespace kestrix::platform
