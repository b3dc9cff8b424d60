#pragma once

#include <QUrl>
#include <optional>

namespace kestrix::mobile {

// Reports a universal link to analytics: "UniversalLinkHandled" with the single property
// "uri" = the redacted link ("empty uri" for none). Universal links open no page.
void handleUri(const std::optional<QUrl>& uri);

}  // namespace kestrix::mobile
