#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <span>
#include <vector>

#include "l10n/message_spec.h"
#include "l10n/message_template.h"
#include "l10n/plural_message.h"
#include "l10n/plural_rules.h"

namespace kestrix::l10n {

// The texts of one language for one schema, indexed by the schema's message order.
// Immutable once loaded; plain texts are stored ready to hand out.
class MessageCatalogue {
 public:
  // Parses a catalogue file: a JSON object with one member per schema key (a text, or an
  // object of plural forms for messages with a count); members starting with "@" are
  // metadata and ignored. Throws CatalogueError on a missing key, a key the schema does
  // not know, a malformed plural or an unknown placeholder.
  static MessageCatalogue fromJson(const QByteArray& json, std::span<const MessageSpec> schema,
                                   const QString& localeName);

  const QString& localeName() const { return m_localeName; }

  // The text of a plain message.
  const QString& text(int id) const;
  // A message with arguments, the arguments inserted (in schema order).
  QString format(int id, std::span<const QString> args) const;
  // A plural message: the form chosen for `count`, its arguments inserted.
  QString plural(int id, qint64 count, std::span<const QString> args) const;

 private:
  explicit MessageCatalogue(QString localeName, size_t size);

  QString m_localeName;
  PluralRules m_rules;
  // By message id; a message has exactly one of the three.
  std::vector<QString> m_texts;
  std::vector<std::unique_ptr<const MessageTemplate>> m_templates;
  std::vector<std::unique_ptr<const PluralMessage>> m_plurals;
};

}  // namespace kestrix::l10n
