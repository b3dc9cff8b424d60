/*
 * Decodes a configuration value's bytes strictly as text, and makes the fixed byte forms of
 * booleans.
 */
#include "platform/remote_config/remote_config_value.h"

#include <QStringDecoder>
#include <stdexcept>

namespace kestrix::platform {

RemoteConfigValue RemoteConfigValue::fromBool(bool value) {
  return RemoteConfigValue(value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
}

QString RemoteConfigValue::asString() const {
  // Stateless makes an incomplete sequence at the end count as an error instead of being held for
  // more input.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes_);
  if (decoder.hasError()) {
    throw std::invalid_argument("Remote configuration value is not valid UTF-8");
  }
  return text;
}

}  // namespace kestrix::platform
