/*
 * Turns each call into one JSON line, stamped by the injected clock, and appends it to a file,
 * making the directory as needed.
 */
#include "platform/analytics_vendors/vendor_call_log.h"

#include <QDateTime>
#include <QDir>

#include "platform/logging/redacted_for_log.h"
#include "platform/paths/private_directory.h"
#include "platform/paths/private_file.h"

namespace kestrix::platform {

VendorCallLog::VendorCallLog(QString directory, QString fileName, Clock& clock)
    : directory_(std::move(directory)), fileName_(std::move(fileName)), clock_(clock) {}

QString VendorCallLog::filePath() const { return QDir(directory_).filePath(fileName_); }

void VendorCallLog::take(const VendorCall& call) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  // ISO 8601 with milliseconds, taken from the given clock so tests can fix it.
  line["timestamp"] = clock_.now().toString(Qt::ISODateWithMs).toStdString();
  line["call"] = call.name.toStdString();
  line["arguments"] = redactedForLog(call.arguments);
  // Runs before every append, not only at construction.
  ensurePrivateDirectory(directory_);
  // dump() without an indent writes no newlines, so each call stays one line.
  appendToPrivateFile(filePath(), QByteArray::fromStdString(line.dump()) + '\n');
}

}  // namespace kestrix::platform
