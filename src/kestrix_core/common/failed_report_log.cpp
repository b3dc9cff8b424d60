/*
 * Writes one capped warning line describing a crash report that failed, alongside the error it was
 * meant to report.
 */
#include "kestrix_core/common/failed_report_log.h"

#include "kestrix_core/common/error_description.h"
#include "platform/logging/capped_for_log.h"

namespace kestrix::core {

void logFailedReport(const QLoggingCategory& (*category)(), std::exception_ptr failure,
                     const QString& reported) {
  const ErrorDescription why = describeError(failure);
  // With an empty message only the type is shown, so a thrown int gives just "int" and no trailing
  // space.
  const QString whyText = why.message.isEmpty() ? why.type : why.type + u' ' + why.message;
  qCWarning(category).noquote() << "Crash report failed:" << platform::cappedForLog(whyText)
                                << "- reported:" << platform::cappedForLog(reported);
}

}  // namespace kestrix::core
