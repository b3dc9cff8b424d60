#pragma once

#include <memory>

#include "l10n/catalogue_family.h"
#include "l10n/message_catalogue.h"

namespace kestrix::l10n {

// Reads and parses one language's compiled-in file of a family, every time it is
// called. Throws CatalogueError when the file is missing or does not match the schema.
std::shared_ptr<const MessageCatalogue> loadCatalogue(const CatalogueFamily& family, const QString& languageCode);

// The same catalogue, parsed on first use and shared for the rest of the process.
std::shared_ptr<const MessageCatalogue> sharedCatalogue(const CatalogueFamily& family, const QString& languageCode);

}  // namespace kestrix::l10n
