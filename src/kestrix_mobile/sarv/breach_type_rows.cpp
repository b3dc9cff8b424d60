/*
 * Maps data-type names to catalogue keys and catalogue keys to icon code points through two fixed
 * lookup tables.
 */
#include "kestrix_mobile/sarv/breach_type_rows.h"

#include <QHash>

namespace kestrix::mobile {

QStringList breachTypeRows(const QStringList& typeNames) {
  static const QHash<QString, QString> keys{
      {QStringLiteral("password"), QStringLiteral("sarvTypePassword")},
      {QStringLiteral("cc_number"), QStringLiteral("sarvTypeCreditCard")},
      {QStringLiteral("cc_last_four"), QStringLiteral("sarvTypeCreditCard")},
      {QStringLiteral("social_security_number"), QStringLiteral("sarvTypeSsn")},
      {QStringLiteral("phone"), QStringLiteral("sarvTypePhone")},
  };
  QStringList rows;
  // Unknown names still add an empty row, so rows line up index for index with typeNames.
  for (const QString& name : typeNames) rows.append(keys.value(name.toLower()));
  return rows;
}

int breachTypeIcon(const QString& key) {
  static const QHash<QString, int> icons{
      {QStringLiteral("sarvEmailLabel"), 0xF018},    // mail_outline
      {QStringLiteral("sarvTypePassword"), 0xE3AE},  // lock
      {QStringLiteral("sarvTypeCreditCard"), 0xE19F},  // credit_card
      {QStringLiteral("sarvTypeSsn"), 0xE0C8},         // badge
      {QStringLiteral("sarvTypePhone"), 0xE4AA},       // phone
  };
  // A key not in the table gives QHash's default of 0.
  return icons.value(key);
}

}  // namespace kestrix::mobile
