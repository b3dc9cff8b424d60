#pragma once

#include <QList>

#include "kestrix_ad_blocker/item_provider.h"

namespace kestrix::ad_blocker {

// One item returned to the extension's caller; its attachments carry the data.
struct ExtensionItem {
  QList<ItemProvider> attachments;
};

}  // namespace kestrix::ad_blocker
