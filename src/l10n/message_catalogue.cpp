/*
 * Parses a JSON catalogue against a schema into three tables indexed by message id: plain texts,
 * argument templates and plural messages. It then serves lookups by id. fromJson first indexes
 * schema keys by position and fills one table per member. Afterwards it checks that every schema
 * key appeared. Any mismatch throws CatalogueError naming the locale or the key. Plural forms are
 * chosen by PluralRules built from the locale name.
 */
#include "l10n/message_catalogue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <string_view>
#include <unordered_map>

#include "l10n/catalogue_error.h"

namespace kestrix::l10n {
namespace {

// Prefixes a problem with the message key, e.g. key "k" and problem "is not a text" give "k: is
// not a text".
std::string describe(std::string_view key, const std::string& problem) { return std::string(key) + ": " + problem; }

// Each member must name a known plural category and hold a text. Categories the JSON leaves out
// stay empty optionals in the array given to PluralMessage.
PluralMessage parsePlural(const QJsonObject& forms, const MessageSpec& spec) {
  std::array<std::optional<MessageTemplate>, kPluralCategoryCount> parsed;
  for (auto it = forms.begin(); it != forms.end(); ++it) {
    const auto category = pluralCategoryFromName(it.key());
    if (!category) throw CatalogueError(describe(spec.key, "unknown plural form " + it.key().toStdString()));
    if (!it.value().isString()) throw CatalogueError(describe(spec.key, "plural form is not a text"));
    parsed[size_t(*category)] = MessageTemplate::parse(it.value().toString(), spec.args);
  }
  return PluralMessage(std::move(parsed));
}

}  // namespace

MessageCatalogue::MessageCatalogue(QString localeName, size_t size)
    : m_localeName(std::move(localeName)), m_rules(m_localeName), m_texts(size), m_templates(size), m_plurals(size) {}

MessageCatalogue MessageCatalogue::fromJson(const QByteArray& json, std::span<const MessageSpec> schema,
                                            const QString& localeName) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    throw CatalogueError("catalogue " + localeName.toStdString() +
                         " is not a JSON object: " + error.errorString().toStdString());
  }
  const QJsonObject object = document.object();

  std::unordered_map<std::string_view, size_t> index;
  index.reserve(schema.size());
  // Message ids are schema positions, so id i in every table is schema[i].
  for (size_t i = 0; i < schema.size(); ++i) index.emplace(schema[i].key, i);

  MessageCatalogue catalogue(localeName, schema.size());
  std::vector<bool> seen(schema.size());
  for (auto it = object.begin(); it != object.end(); ++it) {
    // Metadata members are skipped before the key check and are not counted in seen.
    if (it.key().startsWith(u'@')) continue;
    const QByteArray key = it.key().toLatin1();
    const auto found = index.find(std::string_view(key.constData(), size_t(key.size())));
    if (found == index.end()) {
      throw CatalogueError("catalogue " + localeName.toStdString() + " has unknown key " + key.toStdString());
    }
    const size_t id = found->second;
    const MessageSpec& spec = schema[id];
    const QJsonValue value = it.value();
    seen[id] = true;
    // The schema, not the JSON, decides the kind. A plural spec needs an object of forms, and
    // every other spec needs a string. A string spec without arguments is stored as plain text,
    // while one with arguments is parsed against spec.args.
    if (spec.plural) {
      if (!value.isObject()) throw CatalogueError(describe(spec.key, "plural message is not an object of forms"));
      catalogue.m_plurals[id] = std::make_unique<const PluralMessage>(parsePlural(value.toObject(), spec));
    } else if (!value.isString()) {
      throw CatalogueError(describe(spec.key, "is not a text"));
    } else if (spec.args.empty()) {
      catalogue.m_texts[id] = value.toString();
    } else {
      catalogue.m_templates[id] =
          std::make_unique<const MessageTemplate>(MessageTemplate::parse(value.toString(), spec.args));
    }
  }
  // Runs after all members are read, so the error names the first missing key in schema order.
  for (size_t id = 0; id < schema.size(); ++id) {
    if (!seen[id]) throw CatalogueError(describe(schema[id].key, "missing in catalogue " + localeName.toStdString()));
  }
  return catalogue;
}

// at() throws std::out_of_range for an id past the schema. The id of a template or plural message
// holds an empty QString here.
const QString& MessageCatalogue::text(int id) const { return m_texts.at(size_t(id)); }

QString MessageCatalogue::format(int id, std::span<const QString> args) const {
  // The id must be a templated message: entries for other ids hold a null pointer.
  return m_templates.at(size_t(id))->format(args);
}

QString MessageCatalogue::plural(int id, qint64 count, std::span<const QString> args) const {
  // The count picks a form through the locale's plural rules, and then that form's template
  // inserts the arguments.
  return m_plurals.at(size_t(id))->select(count, m_rules).format(args);
}

}  // namespace kestrix::l10n
