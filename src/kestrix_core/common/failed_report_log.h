#pragma once

#include <QLoggingCategory>
#include <QString>
#include <exception>

namespace kestrix::core {

// Logs a crash report that could not be made as a warning in `category`: "Crash report
// failed: <type> <text> - reported: <reported>". `failure` is why the report failed (its
// type and text as describeError() gives them); `reported` is what the report was about, the
// reported error's own text, so that a report lost (a full disk) still leaves what failed and
// where in the log. Both texts are capped as outside input is (platform::cappedForLog): an
// error's text may quote a link or an address.
void logFailedReport(const QLoggingCategory& (*category)(), std::exception_ptr failure,
                     const QString& reported);

}  // namespace kestrix::core
