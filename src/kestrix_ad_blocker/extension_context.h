#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "kestrix_ad_blocker/extension_error.h"
#include "kestrix_ad_blocker/extension_item.h"
#include "kestrix_ad_blocker/item_provider.h"

namespace kestrix::ad_blocker {

// What an app extension sees of the platform while it handles one request: the file
// lookups it may make and the two ways of ending the request. Exactly one of
// completeRequest and cancelRequest ends a request.
class ExtensionContext {
 public:
  // Called with true when the caller gave up before taking the items.
  using Completion = std::function<void(bool expired)>;

  virtual ~ExtensionContext() = default;

  // The container shared by the application group `groupIdentifier`; none when the
  // group is not available to this extension.
  virtual std::optional<QUrl> containerForGroup(const QString& groupIdentifier) const = 0;
  // Whether anything (a file or a directory) exists at `location`.
  virtual bool fileExists(const QUrl& location) const = 0;
  // The resource `name`.`type` among the extension's own resources, if there is one.
  virtual std::optional<QUrl> bundleResource(const QString& name, const QString& type) const = 0;
  // An item provider with the contents of the file at `location`; none when it cannot be read.
  virtual std::optional<ItemProvider> itemProvider(const QUrl& location) const = 0;

  // Hands `items` to the caller; `completion` runs once the caller has taken them.
  virtual void completeRequest(const QList<ExtensionItem>& items, Completion completion) = 0;
  virtual void cancelRequest(const ExtensionError& error) = 0;
};

}  // namespace kestrix::ad_blocker
