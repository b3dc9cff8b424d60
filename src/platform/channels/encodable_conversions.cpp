/*
 * Converts encodable values to and from QVariant and JSON. It visits the held alternative or
 * switches on the source type, and recurses into lists and maps. Typed number lists are written
 * element by element as plain lists, and map keys must be text, which textKey checks. Values with
 * no counterpart raise std::invalid_argument through unconvertible: extension values, unsigned
 * numbers above the int64 range, and unlisted types. Because nothing catches it here, one bad
 * value deep inside a nested list or map aborts the whole conversion.
 */
#include "platform/channels/encodable_conversions.h"

#include <QStringList>
#include <limits>
#include <stdexcept>

namespace kestrix::platform {
namespace {

// Marked noreturn so the branches that call it need no return value of their own.
[[noreturn]] void unconvertible(const QString& what) {
  throw std::invalid_argument(what.toStdString());
}

// Returns a reference into `key` itself, valid only as long as that key. A key such as int32 1
// fails with "Map key of type int32 is not text".
const QString& textKey(const EncodableValue& key) {
  const auto* text = key.getIf<QString>();
  if (!text) unconvertible(QStringLiteral("Map key of type %1 is not text").arg(key.typeName()));
  return *text;
}

// Shared by QVariantMap and QVariantHash, whose iterators both offer key() and value(). Entries
// are inserted in the source's iteration order, which a hash does not define.
template <typename Map>
EncodableValue mapFromQVariant(const Map& map) {
  EncodableMap result;
  for (auto it = map.cbegin(); it != map.cend(); ++it)
    result.insert(it.key(), fromQVariant(it.value()));
  return result;
}

}  // namespace

// Integer widths are kept: int32 becomes int and int64 becomes qlonglong. Null becomes a QVariant
// holding nullptr, not an invalid QVariant.
QVariant toQVariant(const EncodableValue& value) {
  return std::visit(
      [](const auto& v) -> QVariant {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return QVariant::fromValue(nullptr);
        } else if constexpr (std::is_same_v<T, qint32>) {
          return QVariant(static_cast<int>(v));
        } else if constexpr (std::is_same_v<T, qint64>) {
          return QVariant(static_cast<qlonglong>(v));
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                             std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
          return QVariant(v);
        } else if constexpr (std::is_same_v<T, EncodableMap>) {
          QVariantMap map;
          // The first non-text key throws and abandons the whole map, not just that entry.
          for (const auto& [key, entry] : v) map.insert(textKey(key), toQVariant(entry));
          return map;
        } else if constexpr (std::is_same_v<T, CustomEncodableValue>) {
          unconvertible(QStringLiteral("Extension values have no QVariant form"));
        } else {
          // Only the three typed number lists and EncodableList reach here. EncodableList elements
          // recurse, while typed numbers are wrapped directly, so std::vector<qint32>{1, 2} gives
          // a QVariantList of two ints.
          QVariantList list;
          list.reserve(static_cast<qsizetype>(v.size()));
          for (const auto& element : v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, EncodableValue>) {
              list.append(toQVariant(element));
            } else {
              list.append(QVariant::fromValue(element));
            }
          }
          return list;
        }
      },
      value.variant());
}

// Dispatches on the stored metatype, not on convertibility. A QVariant holding an unlisted type
// reaches the default branch and throws, even if it could be converted to text.
EncodableValue fromQVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      return EncodableValue();
    case QMetaType::Bool:
      return value.toBool();
    // Every type up to Int fits in 32 bits, so all of them become int32.
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
      return value.toInt();
    // These may exceed the int32 range and so widen to int64; a UInt of 4000000000 becomes int64
    // 4000000000.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return value.toLongLong();
    case QMetaType::ULong:
    // Unsigned 64-bit values are range-checked: 9223372036854775807 passes, while
    // 9223372036854775808 throws.
    case QMetaType::ULongLong: {
      const qulonglong number = value.toULongLong();
      if (number > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
        unconvertible(QStringLiteral("%1 does not fit in 64 signed bits").arg(number));
      }
      return static_cast<qint64>(number);
    }
    // Float is widened to double, since double is the only floating-point alternative.
    case QMetaType::Float:
    case QMetaType::Double:
      return value.toDouble();
    case QMetaType::QString:
      return value.toString();
    case QMetaType::QByteArray:
      return value.toByteArray();
    case QMetaType::QStringList: {
      EncodableList list;
      for (const QString& text : value.toStringList()) list.emplace_back(text);
      return list;
    }
    case QMetaType::QVariantList: {
      EncodableList list;
      for (const QVariant& element : value.toList()) list.push_back(fromQVariant(element));
      return list;
    }
    case QMetaType::QVariantMap:
      return mapFromQVariant(value.toMap());
    case QMetaType::QVariantHash:
      return mapFromQVariant(value.toHash());
    // The message names the QVariant's own type name.
    default:
      unconvertible(QStringLiteral("QVariant of type %1 has no encodable form")
                        .arg(QString::fromUtf8(value.typeName())));
  }
}

// Strings are written as UTF-8 through toStdString.
nlohmann::ordered_json toJson(const EncodableValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, qint32> ||
                             std::is_same_v<T, qint64> || std::is_same_v<T, double>) {
          return v;
        } else if constexpr (std::is_same_v<T, QString>) {
          return v.toStdString();
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          // JSON has no byte type, so each byte becomes an unsigned number from 0 to 255. The cast
          // through quint8 keeps byte 0xFF as 255 where char is signed, instead of -1.
          auto array = nlohmann::ordered_json::array();
          for (const char byte : v) array.push_back(static_cast<quint8>(byte));
          return array;
        } else if constexpr (std::is_same_v<T, EncodableMap>) {
          auto object = nlohmann::ordered_json::object();
          // A non-text key throws and abandons the whole object.
          for (const auto& [key, entry] : v) object[textKey(key).toStdString()] = toJson(entry);
          return object;
        } else if constexpr (std::is_same_v<T, CustomEncodableValue>) {
          unconvertible(QStringLiteral("Extension values have no JSON form"));
        } else {
          // Handles the typed number lists and EncodableList. Only EncodableList elements recurse;
          // plain numbers are pushed as they are.
          auto array = nlohmann::ordered_json::array();
          for (const auto& element : v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, EncodableValue>) {
              array.push_back(toJson(element));
            } else {
              array.push_back(element);
            }
          }
          return array;
        }
      },
      value.variant());
}

// Every JSON integer becomes int64, even 5. Since int32 and int64 of the same number compare
// equal, the result still matches an int32 5.
EncodableValue fromJson(const nlohmann::ordered_json& json) {
  switch (json.type()) {
    case nlohmann::ordered_json::value_t::null:
    // Discarded values are treated as null.
    case nlohmann::ordered_json::value_t::discarded:
      return EncodableValue();
    case nlohmann::ordered_json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
      return json.get<qint64>();
    // nlohmann stores non-negative integers as unsigned, so they are range-checked against int64
    // exactly as in fromQVariant.
    case nlohmann::ordered_json::value_t::number_unsigned: {
      const auto number = json.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
        unconvertible(QStringLiteral("%1 does not fit in 64 signed bits").arg(number));
      }
      return static_cast<qint64>(number);
    }
    case nlohmann::ordered_json::value_t::number_float:
      return json.get<double>();
    case nlohmann::ordered_json::value_t::string:
      return QString::fromStdString(json.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      EncodableList list;
      list.reserve(json.size());
      for (const auto& element : json) list.push_back(fromJson(element));
      return list;
    }
    case nlohmann::ordered_json::value_t::object: {
      EncodableMap map;
      // ordered_json yields keys in document order, so the resulting map keeps that order.
      for (const auto& [key, element] : json.items()) {
        map.insert(QString::fromStdString(key), fromJson(element));
      }
      return map;
    }
    // JSON binary values, which come only from binary formats, become byte arrays.
    case nlohmann::ordered_json::value_t::binary: {
      const auto& bytes = json.get_binary();
      return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size()));
    }
  }
  // Reached only for a type tag that the switch does not list.
  unconvertible(QStringLiteral("Unknown JSON value"));
}

}  // namespace kestrix::platform
