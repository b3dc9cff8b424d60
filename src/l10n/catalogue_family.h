#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "l10n/message_spec.h"

namespace kestrix::l10n {

// A family of catalogues that share one key set: the class name used in error texts,
// the resource path of each language's file ("%1" stands for the language code), the
// supported language codes in lookup order and the message schema.
struct CatalogueFamily {
  QString name;
  QString resourcePattern;
  QStringList languages;
  std::span<const MessageSpec> messages;

  QString resourcePath(const QString& languageCode) const { return resourcePattern.arg(languageCode); }
};

}  // namespace kestrix::l10n
