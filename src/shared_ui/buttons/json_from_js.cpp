/*
 * Converts a QJSValue to ordered JSON by testing its type in a fixed order: scalars map directly,
 * arrays and plain objects recurse element by element, and anything unmatched becomes null.
 */
#include "shared_ui/buttons/json_from_js.h"

#include <QJSValueIterator>
#include <cmath>

namespace kestrix::shared_ui {

nlohmann::ordered_json jsonFromJs(const QJSValue& value) {
  if (value.isBool()) return value.toBool();
  if (value.isNumber()) {
    const double number = value.toNumber();
    double whole = 0;
    // A number with no fraction and a magnitude below 9e15 becomes an integer: 3.0 gives 3, while
    // 3.5 and 1e16 stay doubles. Infinity has a zero fraction from modf but fails the bound, and
    // NaN fails the fraction test, so both stay doubles.
    if (std::modf(number, &whole) == 0.0 && std::abs(number) < 9.0e15) return static_cast<qint64>(number);
    return number;
  }
  if (value.isString()) return value.toString().toStdString();
  if (value.isArray()) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    const int length = value.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; ++i) array.push_back(jsonFromJs(value.property(static_cast<quint32>(i))));
    return array;
  }
  // Functions and QObject wrappers are also objects, so they are excluded here and end as null.
  // Keys are stored in the iterator's order, which ordered_json keeps.
  if (value.isObject() && !value.isCallable() && !value.isQObject()) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    QJSValueIterator it(value);
    while (it.hasNext()) {
      it.next();
      object[it.name().toStdString()] = jsonFromJs(it.value());
    }
    return object;
  }
  if (value.isVariant() || value.isDate()) return value.toString().toStdString();
  return nullptr;
}

}  // namespace kestrix::shared_ui
