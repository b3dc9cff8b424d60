/*
 * Converts the email scan item to and from a storage record of indexed fields. `read` takes the
 * reader's index-to-value map and builds the item, requiring indexes 0 to 16 through
 * `stored_fields::required` and treating 17 as optional. `write` hands the same indexes back to
 * the writer in one map. The list at index 13 and the flag at 17 go through the helpers below
 * because they need per-element or null-aware handling. Both directions must keep the same index
 * for each member, or stored records would read into the wrong fields.
 */
#include "kestrix_core/sarv/data_models/email_sarv_data_model_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"

namespace kestrix::core {
namespace {

constexpr char kRecord[] = "EmailSarvDataModel";
constexpr int kTypesIndex = 13;
constexpr int kSiteFlagIndex = 17;

// The stored list is a `QVariantList`, and each element is converted on its own. The record name
// and index 13 are passed along so that a failure names where it happened.
QStringList requiredTexts(const QMap<int, QVariant>& fields) {
  QStringList texts;
  for (const QVariant& element : stored_fields::required<QVariantList>(fields, kTypesIndex, kRecord)) {
    texts.append(stored_fields::as<QString>(element, kRecord, kTypesIndex));
  }
  return texts;
}

std::optional<bool> optionalFlag(const QMap<int, QVariant>& fields) {
  // A missing index gives an invalid `QVariant`, which reads as nullopt. Any other value must
  // convert to bool.
  const QVariant value = fields.value(kSiteFlagIndex);
  if (!value.isValid()) return std::nullopt;
  return stored_fields::as<bool>(value, kRecord, kSiteFlagIndex);
}

}  // namespace

EmailSarvDataModel EmailSarvDataModelAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> f = reader.readFields();
  using stored_fields::required;
  return {
      .id = required<QString>(f, 0, kRecord),
      .type = required<QString>(f, 1, kRecord),
      .value = required<QString>(f, 2, kRecord),
      .monitoringEnabled = required<bool>(f, 3, kRecord),
      .isVerified = required<bool>(f, 4, kRecord),
      .breachCount = required<qint64>(f, 5, kRecord),
      .fixedBreachCount = required<qint64>(f, 6, kRecord),
      .archivedBreachCount = required<qint64>(f, 7, kRecord),
      .newBreachCount = required<qint64>(f, 8, kRecord),
      .propertiesCount = required<qint64>(f, 9, kRecord),
      .fixedPropertiesCount = required<qint64>(f, 10, kRecord),
      .archivedPropertiesCount = required<qint64>(f, 11, kRecord),
      .newPropertiesCount = required<qint64>(f, 12, kRecord),
      .types = requiredTexts(f),
      .scanDate = required<qint64>(f, 14, kRecord),
      .createdAt = required<qint64>(f, 15, kRecord),
      .updatedAt = required<qint64>(f, 16, kRecord),
      .hasNewBreachesWithSite = optionalFlag(f),
  };
}

void EmailSarvDataModelAdapter::write(platform::BinaryWriter& writer, const EmailSarvDataModel& value) const {
  // Index 17 is always passed, as an invalid `QVariant` when the optional is empty, so every
  // record carries the same set of indexes.
  writer.writeFields({
      {0, value.id},
      {1, value.type},
      {2, value.value},
      {3, value.monitoringEnabled},
      {4, value.isVerified},
      {5, value.breachCount},
      {6, value.fixedBreachCount},
      {7, value.archivedBreachCount},
      {8, value.newBreachCount},
      {9, value.propertiesCount},
      {10, value.fixedPropertiesCount},
      {11, value.archivedPropertiesCount},
      {12, value.newPropertiesCount},
      {kTypesIndex, stored_fields::toVariants(value.types)},
      {14, value.scanDate},
      {15, value.createdAt},
      {16, value.updatedAt},
      {kSiteFlagIndex, value.hasNewBreachesWithSite ? QVariant(*value.hasNewBreachesWithSite) : QVariant()},
  });
}

}  // namespace kestrix::core
