/*
 * Keeps the catalogue and builds LocaleDigits from its locale name; the catalogue must not be
 * null, and it is set first by member order.
 */
#include "l10n/catalogue_object.h"

namespace kestrix::l10n {

CatalogueObject::CatalogueObject(std::shared_ptr<const MessageCatalogue> catalogue, QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)), m_digits(m_catalogue->localeName()) {}

}  // namespace kestrix::l10n
