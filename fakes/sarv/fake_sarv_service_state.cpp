// The service's scan items as a JSON object, so they can outlive the process:
// {"nextItem": the last item number given, "accounts": [{"account", "items": [{"id",
// "email", "monitoringEnabled", "verified", "scanned", "createdAt", "updatedAt", "scanDate",
// "breaches"}]}]}.
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "fakes/sarv/fake_sarv_service.h"

namespace kestrix::fakes {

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

QJsonObject FakeSarvService::state() const {
  QJsonArray accounts;
  for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
    QJsonArray items;
    for (const Item& item : it.value()) items.append(item.toState());
    accounts.append(QJsonObject{{"account", it.key()}, {"items", items}});
  }
  return {{"nextItem", nextItem_}, {"accounts", accounts}};
}

void FakeSarvService::restoreState(const QJsonObject& state) {
  nextItem_ = std::max(nextItem_, state.value("nextItem").toInt());
  for (const QJsonValue& value : state.value("accounts").toArray()) {
    const QJsonObject entry = value.toObject();
    const QString account = entry.value("account").toString();
    if (account.isEmpty()) continue;
    for (const QJsonValue& kept : entry.value("items").toArray()) {
      Item item = Item::fromState(kept.toObject());
      if (item.id.isEmpty() || item.email.isEmpty()) continue;
      items_[account].append(std::move(item));
    }
  }
}

}  // namespace kestrix::fakes
