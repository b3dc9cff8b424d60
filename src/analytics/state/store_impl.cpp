/*
 * Implements the file store: each key maps to one file under the documents directory, read and
 * written synchronously inside the coroutines. Reads keep open and read failures (StoreReadError)
 * apart from content that is too large, not UTF-8, not JSON or not an object (JsonFormatError).
 * Writes serialize the value compactly and hand the bytes to the private-file writer.
 */
#include "analytics/state/store_impl.h"

#include <QFile>
#include <QStringDecoder>

#include "analytics/event/json_format_error.h"
#include "analytics/state/store_read_error.h"
#include "analytics/utils/platform_not_supported_error.h"
#include "platform/paths/bounded_read.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/private_directory.h"
#include "platform/paths/private_file.h"

namespace kestrix::analytics {

StoreImpl::StoreImpl(QString documentsDir) : documentsDir_(std::move(documentsDir)) {}

QString StoreImpl::fileFor(const QString& key) const {
  if (documentsDir_.isEmpty()) throw PlatformNotSupportedError();
  return documentsDir_ + QStringLiteral("/analytics-flutter-") + key + QStringLiteral(".json");
}

// Errors thrown by readFile propagate through the task to whoever awaits it.
QCoro::Task<std::optional<Json>> StoreImpl::getPersisted(QString key) { co_return readFile(key); }

QCoro::Task<> StoreImpl::setPersisted(QString key, Json value) {
  writeFile(key, value);
  co_return;
}

std::optional<Json> StoreImpl::readFile(const QString& key) const {
  const QString path = fileFor(key);
  QFile file(path);
  // A missing file is not an error: the key has simply never been written.
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    throw StoreReadError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
  }
  // nullopt means the read itself failed; a result longer than the limit is how an oversized file
  // is recognised just below.
  const std::optional<QByteArray> read = platform::readAtMost(file, platform::kLargestJsonObjectFile);
  if (!read) throw StoreReadError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
  if (read->size() > platform::kLargestJsonObjectFile) {
    // No state of the App comes near this: what holds more (a device that never ends, such as
    // /dev/zero, in its place) is no state of it.
    throw JsonFormatError(
        QStringLiteral("%1 holds more than %2 MiB").arg(path).arg(platform::kLargestJsonObjectFile / (1024 * 1024)));
  }
  const QByteArray& bytes = *read;
  // Decoding only checks that the bytes are UTF-8: parsing works on the raw bytes, and the decoded
  // text is used only for the "{}" comparison.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  if (utf8.hasError()) throw JsonFormatError(QStringLiteral("%1 is not UTF-8 text").arg(path));
  // Only the exact text "{}" counts as nothing stored; "{ }" with a space parses below and is
  // returned as an empty object.
  if (text == QLatin1String("{}")) return std::nullopt;
  Json json;
  try {
    json = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
  } catch (const Json::parse_error&) {
    throw JsonFormatError(QStringLiteral("%1 is not valid JSON").arg(path));
  }
  if (!json.is_object()) throw JsonFormatError(QStringLiteral("%1 is not a JSON object").arg(path));
  return json;
}

void StoreImpl::writeFile(const QString& key, const Json& value) const {
  // fileFor runs first, so without a documents directory it throws before any directory is
  // created.
  const QString path = fileFor(key);
  platform::ensurePrivateDirectory(documentsDir_);
  // Writes compact output; error_handler_t::replace turns invalid UTF-8 inside strings into U+FFFD
  // instead of throwing, so such a value still gets written.
  const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  platform::writePrivateFile(path, QByteArray::fromStdString(text));
}

std::shared_ptr<Store> storeFactory(const QString& documentsDir) {
  return std::make_shared<StoreImpl>(documentsDir);
}

}  // namespace kestrix::analytics
