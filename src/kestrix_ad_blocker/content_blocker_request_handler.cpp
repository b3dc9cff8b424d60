/*
 * Picks the rule file through the context in rulesUrl, then in beginRequest reads it into an item
 * provider and ends the request once. Either failure cancels the request; success completes it
 * with one item.
 */
#include "kestrix_ad_blocker/content_blocker_request_handler.h"

#include <QLoggingCategory>

namespace kestrix::ad_blocker {
namespace {
// The extension's system log.
Q_LOGGING_CATEGORY(lcAdBlockerExtension, "kestrix.ad_blocker.extension")
}  // namespace

ContentBlockerRequestHandler::ContentBlockerRequestHandler(QString appGroupIdentifier)
    : appGroupIdentifier_(std::move(appGroupIdentifier)) {}

std::optional<QUrl> ContentBlockerRequestHandler::rulesUrl(const ExtensionContext& context) const {
  // The shared container is tried first. A missing container or a missing file there falls through
  // to the bundled list.
  if (const auto container = context.containerForGroup(appGroupIdentifier_)) {
    QUrl shared = *container;
    QString path = shared.path();
    // The separator is added only when missing. So /data/g and /data/g/ both give
    // /data/g/adBlockList.json.
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    shared.setPath(path + QString::fromLatin1(sharedRulesFileName));
    if (context.fileExists(shared)) return shared;
  }
  return context.bundleResource(QString::fromLatin1(fallbackResourceName),
                                QString::fromLatin1(fallbackResourceType));
}

void ContentBlockerRequestHandler::beginRequest(ExtensionContext& context) const {
  const auto location = rulesUrl(context);
  if (!location) {
    qCWarning(lcAdBlockerExtension).noquote()
        << "AdBlocker extension: no rules found (app group or bundle)";
    context.cancelRequest(toExtensionError(HandlerError::rulesNotFound));
    return;
  }

  auto provider = context.itemProvider(*location);
  if (!provider) {
    // The location goes in as data: nothing in a path is read as a directive.
    qCWarning(lcAdBlockerExtension).noquote()
        << QStringLiteral("AdBlocker extension: can't init item provider with ") +
               location->toString();
    context.cancelRequest(toExtensionError(HandlerError::cantInitItemProvider));
    return;
  }

  ExtensionItem item;
  item.attachments.append(std::move(*provider));
  context.completeRequest({item}, [](bool) {
    qCInfo(lcAdBlockerExtension).noquote() << "AdBlocker extension: success";
  });
}

ExtensionError ContentBlockerRequestHandler::toExtensionError(HandlerError error) {
  // The code is the enum's value: rulesNotFound gives 0 and cantInitItemProvider gives 1.
  return {QString::fromLatin1(errorDomain), static_cast<int>(error)};
}

}  // namespace kestrix::ad_blocker
