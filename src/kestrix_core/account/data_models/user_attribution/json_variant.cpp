/*
 * Converts recursively between QVariant trees and ordered JSON. Each function switches on the
 * runtime type and calls itself for list elements and map values, so nesting of any depth
 * converts.
 */
#include "kestrix_core/account/data_models/user_attribution/json_variant.h"

#include <QDateTime>
#include <cstdint>
#include <limits>

namespace kestrix::core {

nlohmann::ordered_json variantToJson(const QVariant& value) {
  // An invalid variant and a typed null both become JSON null.
  if (!value.isValid() || value.isNull()) return nullptr;
  switch (value.metaType().id()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
      return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      // Unsigned values stay unsigned in JSON, so a large UInt is not turned negative.
      return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
      return value.toDouble();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (const QVariant& element : value.toList()) list.push_back(variantToJson(element));
      return list;
    }
    case QMetaType::QVariantMap: {
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      const QVariantMap map = value.toMap();
      for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // QVariantMap iterates in sorted key order, so the JSON object's keys come out sorted.
        object[it.key().toStdString()] = variantToJson(it.value());
      }
      return object;
    }
    case QMetaType::QDateTime:
      return value.toDateTime().toString(Qt::ISODateWithMs).toStdString();
    default:
      // Any other type becomes its toString text. A type with no text conversion gives an empty
      // string.
      return value.toString().toStdString();
  }
}

QVariant jsonToVariant(const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::boolean:
      return value.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
      return QVariant::fromValue(value.get<qint64>());
    case nlohmann::ordered_json::value_t::number_unsigned: {
      const auto number = value.get<std::uint64_t>();
      // Values up to qint64's maximum become qint64, as in the signed case. A larger one, such as
      // 2^63, becomes a double and may lose precision.
      if (number <= std::uint64_t(std::numeric_limits<qint64>::max())) {
        return QVariant::fromValue(qint64(number));
      }
      return double(number);
    }
    case nlohmann::ordered_json::value_t::number_float:
      return value.get<double>();
    case nlohmann::ordered_json::value_t::string:
      return QString::fromStdString(value.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      QVariantList list;
      for (const auto& element : value) list.append(jsonToVariant(element));
      return list;
    }
    case nlohmann::ordered_json::value_t::object: {
      QVariantMap map;
      // QVariantMap sorts its keys, so the JSON member order is not kept.
      for (const auto& [key, element] : value.items()) {
        map.insert(QString::fromStdString(key), jsonToVariant(element));
      }
      return map;
    }
    default:
      // Null and any other JSON kind become an invalid QVariant.
      return QVariant();
  }
}

}  // namespace kestrix::core
