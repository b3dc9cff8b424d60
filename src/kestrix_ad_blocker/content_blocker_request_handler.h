#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "kestrix_ad_blocker/extension_context.h"
#include "kestrix_ad_blocker/extension_error.h"

namespace kestrix::ad_blocker {

// The principal object of the content-blocker extension: hands the browser the rule
// list, the one the app keeps in the application group's shared container or, when that
// file is missing, the extension's own fallback list. It never reads or checks the rules.
// It keeps no state between requests.
class ContentBlockerRequestHandler {
 public:
  enum class HandlerError {
    rulesNotFound = 0,
    cantInitItemProvider = 1,
  };

  static constexpr auto sharedRulesFileName = "adBlockList.json";
  static constexpr auto fallbackResourceName = "blockerList";
  static constexpr auto fallbackResourceType = "json";
  static constexpr auto errorDomain =
      "Kestrix_Ad_Blocker.ContentBlockerRequestHandler.HandlerError";

  explicit ContentBlockerRequestHandler(QString appGroupIdentifier);

  // Handles one request synchronously: completes it with one item holding the rule
  // list, or cancels it with a HandlerError.
  void beginRequest(ExtensionContext& context) const;

  // The shared rule file when the group's container holds one, else the fallback
  // resource, else none.
  std::optional<QUrl> rulesUrl(const ExtensionContext& context) const;

  static ExtensionError toExtensionError(HandlerError error);

 private:
  QString appGroupIdentifier_;
};

}  // namespace kestrix::ad_blocker
