// The service's scan items as a JSON object, so they can outlive the process:
// {"nextItem": the last item number given, "accounts": [{"account", "items": [{"id",
// "email", "monitoringEnabled", "verified", "scanned", "createdAt", "updatedAt", "scanDate",
// "breaches"}]}]}.
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "fakes/kept_state_fault.h"
#include "fakes/sarv/fake_sarv_service.h"

namespace kestrix::fakes {

// Breaches are copied one by one into a JSON array. The three times go in as JSON numbers
// (doubles), which fromState() truncates back to qint64, so they come back exactly only up to
// 2^53.
QJsonObject FakeSarvService::Item::toState() const {
  QJsonArray kept;
  for (const QJsonObject& breach : breaches) kept.append(breach);
  return {{"id", id},
          {"email", email},
          {"monitoringEnabled", monitoringEnabled},
          {"verified", verified},
          {"scanned", scanned},
          {"createdAt", double(createdAt)},
          {"updatedAt", double(updatedAt)},
          {"scanDate", double(scanDate)},
          {"breaches", kept}};
}

// A missing or mistyped key gives the default: monitoringEnabled true, as in a new Item, and the
// other flags false and the times 0. Breaches that are not objects are dropped. A missing id or
// email comes back empty, which restoreState() uses to leave the item out.
FakeSarvService::Item FakeSarvService::Item::fromState(const QJsonObject& state) {
  Item item;
  item.id = state.value("id").toString();
  item.email = state.value("email").toString();
  item.monitoringEnabled = state.value("monitoringEnabled").toBool(true);
  item.verified = state.value("verified").toBool();
  item.scanned = state.value("scanned").toBool();
  item.createdAt = qint64(state.value("createdAt").toDouble());
  item.updatedAt = qint64(state.value("updatedAt").toDouble());
  item.scanDate = qint64(state.value("scanDate").toDouble());
  for (const QJsonValue& breach : state.value("breaches").toArray()) {
    if (breach.isObject()) item.breaches.append(breach.toObject());
  }
  return item;
}

// Accounts come in QHash order, so their order in the array is unspecified. memory_.codes is not
// written, so pending codes do not outlive the process.
QJsonObject FakeSarvService::state() const {
  QJsonArray accounts;
  for (auto it = memory_.items.cbegin(); it != memory_.items.cend(); ++it) {
    QJsonArray items;
    for (const Item& item : it.value()) items.append(item.toState());
    accounts.append(QJsonObject{{"account", it.key()}, {"items", items}});
  }
  return {{"nextItem", memory_.nextItem}, {"accounts", accounts}};
}

// Checks run in a fixed order and only the first fault found is returned. Keys that are optional
// (nextItem, the flags, the times, breaches) are checked only when present; "account", "items",
// "id" and "email" are checked by the kept helpers.
std::optional<QString> FakeSarvService::stateFault(const QJsonObject& state) {
  if (state.contains("nextItem") && !state.value("nextItem").isDouble()) return QStringLiteral("nextItem is not a number");
  if (auto fault = keptArrayFault(state, {"accounts"})) return fault;
  const QJsonArray accounts = state.value("accounts").toArray();
  for (qsizetype a = 0; a < accounts.size(); ++a) {
    const QString where = QStringLiteral("accounts[%1]").arg(a);
    if (!accounts[a].isObject()) return where + QStringLiteral(" is not an object");
    const QJsonObject account = accounts[a].toObject();
    if (auto fault = keptTextFault(account, {"account"}, {}, where)) return fault;
    if (auto fault = keptArrayFault(account, {"items"}, where)) return fault;
    const QJsonArray items = account.value("items").toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
      const QString place = where + QStringLiteral(".items[%1]").arg(i);
      if (!items[i].isObject()) return place + QStringLiteral(" is not an object");
      const QJsonObject item = items[i].toObject();
      if (auto fault = keptTextFault(item, {"id", "email"}, {}, place)) return fault;
      for (const char* flag : {"monitoringEnabled", "verified", "scanned"}) {
        if (item.contains(flag) && !item.value(flag).isBool()) return keptFieldPlace(place, flag) + QStringLiteral(" is not true or false");
      }
      for (const char* time : {"createdAt", "updatedAt", "scanDate"}) {
        if (item.contains(time) && !item.value(time).isDouble()) return keptFieldPlace(place, time) + QStringLiteral(" is not a number");
      }
      // When present, every element must be an object; otherwise fromState() would drop it
      // silently.
      if (item.contains("breaches")) {
        if (auto fault = keptArrayFault(item, {"breaches"}, place)) return fault;
        for (const QJsonValue& breach : item.value("breaches").toArray()) {
          if (!breach.isObject()) return place + QStringLiteral(".breaches holds what is not an object");
        }
      }
    }
  }
  return std::nullopt;
}

void FakeSarvService::restoreState(const QJsonObject& state) {
  // Taking the larger number keeps item numbers from going backward. With 3 in memory and 7 in the
  // file, the result is 7. An absent nextItem reads as 0 and leaves memory's value as it is.
  memory_.nextItem = std::max(memory_.nextItem, state.value("nextItem").toInt());
  for (const QJsonValue& value : state.value("accounts").toArray()) {
    const QJsonObject entry = value.toObject();
    const QString account = entry.value("account").toString();
    // An entry without an account name is skipped whole, items included.
    if (account.isEmpty()) continue;
    for (const QJsonValue& kept : entry.value("items").toArray()) {
      Item item = Item::fromState(kept.toObject());
      // Items are appended after any the account already holds in memory; none are merged or
      // replaced.
      if (item.id.isEmpty() || item.email.isEmpty()) continue;
      memory_.items[account].append(std::move(item));
    }
  }
}

}  // namespace kestrix::fakes
