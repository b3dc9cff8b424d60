/*
 * Builds the text once and keeps its UTF-8 form in a member, so the pointer what() returns lives
 * as long as the exception.
 */
#include "platform/channels/missing_plugin_exception.h"

namespace kestrix::platform {

MissingPluginException::MissingPluginException(const QString& method, const QString& channel)
    : MissingPluginException(QStringLiteral("No implementation found for method %1 on channel %2")
                                 .arg(method, channel)) {}

MissingPluginException::MissingPluginException(QString message)
    : message_(std::move(message)), what_(message_.toUtf8()) {}

}  // namespace kestrix::platform
