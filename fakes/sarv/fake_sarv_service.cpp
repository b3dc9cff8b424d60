/*
 * Serves a breach-monitoring HTTP API for scan items, each item an email address of one account.
 * Every request goes through answer(): queued canned answers come first, then a bearer token that
 * tokenCheck_ turns into an account, then answerRequest() run as one change of changes_.
 * answerRequest() routes on the path, either to addItem() or, for one item, to answerItem().
 * memory_ holds the items of each account, the pending verification code of each item id and the
 * counter for new ids. Item::toJson() derives the counts an item shows from its breaches.
 */
#include "fakes/sarv/fake_sarv_service.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <utility>

#include "fakes/sarv/seeded_breaches.h"

namespace kestrix::fakes {
namespace {

Q_LOGGING_CATEGORY(lcFakeSarv, "kestrix.fakes.sarv")

const QString kRoot = QStringLiteral("/v1/sarv/scan-item");

// QJsonDocument takes only an array or an object, so any value that is not an array is written as
// toObject() gives it.
FakeHttpResponse json(int status, const QJsonValue& value) {
  const QByteArray body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                          : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
  return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = body};
}

// Error bodies are {"error": code}; for example, error(404, "not_found") answers 404 with
// {"error":"not_found"}.
FakeHttpResponse error(int status, const char* code) {
  return json(status, QJsonObject{{QStringLiteral("error"), QString::fromLatin1(code)}});
}

// The address stays out of the log, as the account service's codes do.
void logCode(const QString&, const QString& code) {
  qCInfo(lcFakeSarv).noquote() << "Breach-monitor verification code:" << code;
}

qint64 nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// The breach fields that count as exposed data, with the type name a scan item lists for each.
constexpr std::pair<const char*, const char*> kExposedTypes[] = {
    {"password", "password"},
    {"phone_number", "phone"},
    {"credit_card_last_four", "cc_last_four"},
    {"social_security_number", "social_security_number"},
};

// A breach whose status is anything but "fixed", or absent, counts as new.
bool isFixed(const QJsonObject& breach) { return breach.value(u"status").toString() == QLatin1String("fixed"); }

}  // namespace

// Nothing here is stored; each call derives the counts from the breaches. A breach counts one
// property for each exposed field it fills, and fixed breaches add to the fixed totals. For
// example, one fixed breach with password and phone_number plus one new breach with password only
// give breach_count 2, fixed 1, new 1, properties 3, fixed properties 2, new properties 1 and
// types [password, phone].
QJsonObject FakeSarvService::Item::toJson() const {
  qint64 fixed = 0;
  qint64 properties = 0;
  qint64 fixedProperties = 0;
  bool newWithSite = false;
  QStringList types;
  for (const QJsonObject& breach : breaches) {
    const bool breachFixed = isFixed(breach);
    fixed += breachFixed ? 1 : 0;
    newWithSite = newWithSite || (!breachFixed && !breach.value(u"site").toString().isEmpty());
    for (const auto& [field, typeName] : kExposedTypes) {
      if (breach.value(QLatin1String(field)).toString().isEmpty()) continue;
      ++properties;
      fixedProperties += breachFixed ? 1 : 0;
      const QString type = QString::fromLatin1(typeName);
      // Types keep the order in which they first appear, without repeats.
      if (!types.contains(type)) types.append(type);
    }
  }
  // The archived counts are always 0, as nothing here archives a breach.
  return {
      {QStringLiteral("id"), id},
      {QStringLiteral("type"), QStringLiteral("email")},
      {QStringLiteral("value"), email},
      {QStringLiteral("monitoring_enabled"), monitoringEnabled},
      {QStringLiteral("is_verified"), verified},
      {QStringLiteral("breach_count"), breaches.size()},
      {QStringLiteral("fixed_breach_count"), double(fixed)},
      {QStringLiteral("archived_breach_count"), 0},
      {QStringLiteral("new_breach_count"), double(breaches.size() - fixed)},
      {QStringLiteral("properties_count"), double(properties)},
      {QStringLiteral("fixed_properties_count"), double(fixedProperties)},
      {QStringLiteral("archived_properties_count"), 0},
      {QStringLiteral("new_properties_count"), double(properties - fixedProperties)},
      {QStringLiteral("types"), QJsonArray::fromStringList(types)},
      {QStringLiteral("scan_date"), double(scanDate)},
      {QStringLiteral("created_at"), double(createdAt)},
      {QStringLiteral("updated_at"), double(updatedAt)},
      {QStringLiteral("has_new_breaches_with_site"), newWithSite},
  };
}

// By default each verification code only goes to the log, through logCode.
FakeSarvService::FakeSarvService(TokenCheck tokenCheck, QObject* parent, ListeningSocket socket)
    : QObject(parent), server_(std::move(socket)), tokenCheck_(std::move(tokenCheck)), codeSink_(logCode) {
  // Every request reaches answer() through the fallback.
  server_.setFallback([this](const RecordedHttpRequest& request) { return answer(request); });
}

void FakeSarvService::answerNext(const QByteArray& method, const QString& path, QList<FakeHttpResponse> responses) {
  // Keyed "METHOD path", as "POST /v1/sarv/scan-item"; the answers for one key queue up in order.
  nextAnswers_[QString::fromLatin1(method) + u' ' + path].append(std::move(responses));
}

QList<QJsonObject> FakeSarvService::scanItems(const QString& account) const {
  QList<QJsonObject> listed;
  for (const Item& item : memory_.items.value(account)) listed.append(item.toJson());
  return listed;
}

std::optional<QString> FakeSarvService::pendingCode(const QString& itemId) const {
  const auto found = memory_.codes.constFind(itemId);
  return found == memory_.codes.cend() ? std::nullopt : std::optional<QString>(*found);
}

void FakeSarvService::forgetAccount(const QString& account) {
  // Forgetting stands in memory even when the file cannot be written. The account's pending codes
  // go along with its items.
  const std::optional<StateNotKept> notKept = changes_.changeEvenIfNotKept([this, &account] {
    const QList<Item> forgotten = memory_.items.take(account);
    for (const Item& item : forgotten) memory_.codes.remove(item.id);
  });
  if (notKept) {
    qCWarning(lcFakeSarv).noquote() << notKept->what()
                                    << "(the file forgets the account's addresses at the next answer that can write it, or at the next start)";
  }
}

void FakeSarvService::forgetAccountsOtherThan(const std::function<bool(const QString& account)>& exists) {
  // The keys are copied first, because forgetAccount() removes entries from the map being walked.
  const QStringList accounts = memory_.items.keys();
  for (const QString& account : accounts) {
    if (!exists(account)) forgetAccount(account);
  }
}

// The pointer points into memory_.items and holds only until that account's list changes.
FakeSarvService::Item* FakeSarvService::findItem(const QString& account, const QString& id) {
  const auto items = memory_.items.find(account);
  if (items == memory_.items.end()) return nullptr;
  for (Item& item : *items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

FakeHttpResponse FakeSarvService::answer(const RecordedHttpRequest& request) {
  auto next = nextAnswers_.find(QString::fromLatin1(request.method) + u' ' + request.path);
  // A queued answer is used up once, before any token check, and changes nothing.
  if (next != nextAnswers_.end() && !next->isEmpty()) return next->takeFirst();

  const QString authorization = request.headers.value(u"Authorization").value_or(QString());
  const QString prefix = QStringLiteral("Bearer ");
  const std::optional<QString> account =
      authorization.startsWith(prefix) && tokenCheck_ ? tokenCheck_(authorization.mid(prefix.size())) : std::nullopt;
  if (!account) return error(401, "unauthorized");
  try {
    // If the changed memory cannot be written, it is put back and StateNotKept's answer goes out.
    // For example, a new address would answer 201, but the item is gone again and the client gets
    // that answer instead.
    return changes_.change([this, &account, &request] { return answerRequest(*account, request); });
  } catch (const StateNotKept& notKept) {
    qCWarning(lcFakeSarv).noquote() << notKept.what();
    return notKept.answer();
  }
}

FakeHttpResponse FakeSarvService::answerRequest(const QString& account, const RecordedHttpRequest& request) {
  // The App's client sends JSON under a form content type: the body is JSON either way.
  const QJsonObject body = QJsonDocument::fromJson(request.body).object();

  // The bare root lists items on GET and adds one on POST; any other method gets 405.
  if (request.path == kRoot) {
    if (request.method == "GET") {
      QJsonArray listed;
      for (const QJsonObject& item : scanItems(account)) listed.append(item);
      return json(200, listed);
    }
    if (request.method == "POST") return addItem(account, body);
    return error(405, "method_not_allowed");
  }
  if (!request.path.startsWith(kRoot + u'/')) return error(404, "not_found");
  // rest follows "/v1/sarv/scan-item/". For example, "si-3/verification-code/verify" gives id
  // "si-3" and tail "verification-code/verify".
  const QString rest = request.path.mid(kRoot.size() + 1);
  const QString id = QUrl::fromPercentEncoding(rest.section(u'/', 0, 0).toUtf8());
  Item* item = findItem(account, id);
  // Only this account's items are searched, so another account's id is not found either.
  if (!item) return error(404, "scan_item_not_found");
  return answerItem(account, request.method, *item, rest.section(u'/', 1), body);
}

FakeHttpResponse FakeSarvService::addItem(const QString& account, const QJsonObject& body) {
  static const QRegularExpression kAddress(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
  const QString email = body.value(u"value").toString().trimmed();
  if (body.value(u"type").toString() != QLatin1String("email") || !kAddress.match(email).hasMatch()) {
    return json(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("invalid_value")},
                                 {QStringLiteral("field"), QStringLiteral("value")}});
  }
  // An address the account already has answers its existing id with 201 and adds nothing.
  for (const Item& item : memory_.items.value(account)) {
    if (item.email == email) return json(201, QJsonObject{{QStringLiteral("id"), item.id}});
  }
  Item item;
  // nextItem only grows, so ids are never reused: after si-1 and si-2, the next is si-3 even once
  // si-2 is deleted.
  item.id = QStringLiteral("si-%1").arg(++memory_.nextItem);
  item.email = email;
  item.monitoringEnabled = body.value(u"monitoring_enabled").toBool(true);
  item.createdAt = item.updatedAt = nowSeconds();
  memory_.items[account].append(item);
  return json(201, QJsonObject{{QStringLiteral("id"), item.id}});
}

FakeHttpResponse FakeSarvService::answerItem(const QString& account, const QByteArray& method, Item& item,
                                             const QString& tail, const QJsonObject& body) {
  if (tail.isEmpty() && method == "DELETE") {
    // The id is copied first, because removeIf destroys the item that `item` refers to.
    const QString id = item.id;
    memory_.codes.remove(id);
    memory_.items[account].removeIf([&id](const Item& candidate) { return candidate.id == id; });
    return json(200, QJsonObject{{QStringLiteral("success"), true}});
  }
  if (tail.isEmpty() && method == "PATCH") {
    if (body.contains(u"monitoring_enabled")) item.monitoringEnabled = body.value(u"monitoring_enabled").toBool();
    item.updatedAt = nowSeconds();
    return json(200, item.toJson());
  }
  if (tail == QLatin1String("scan") && method == "POST") {
    // Breaches are seeded only on the first scan, so fixes marked on them survive later scans.
    if (!item.scanned) item.breaches = seededBreaches(item.email, item.id);
    item.scanned = true;
    item.scanDate = item.updatedAt = nowSeconds();
    return json(200, item.toJson());
  }
  if (tail == QLatin1String("breach") && method == "GET") {
    QJsonArray listed;
    for (const QJsonObject& breach : item.breaches) listed.append(breach);
    return json(200, listed);
  }
  if (tail == QLatin1String("breach") && method == "PATCH") {
    // Only marking as fixed is accepted. Ids not among the item's breaches are skipped, and an
    // empty list still answers success.
    if (body.value(u"status").toString() != QLatin1String("fixed")) return error(400, "invalid_value");
    QStringList ids;
    for (const QJsonValue& id : body.value(u"breach_ids").toArray()) ids.append(id.toString());
    for (QJsonObject& breach : item.breaches) {
      if (!ids.contains(breach.value(u"id").toString())) continue;
      breach[QStringLiteral("status")] = QStringLiteral("fixed");
      breach[QStringLiteral("status_updated_at")] = double(nowSeconds());
    }
    item.updatedAt = nowSeconds();
    return json(200, QJsonObject{{QStringLiteral("success"), true}});
  }
  if (tail == QLatin1String("verification-code") && method == "POST") {
    // Four digits, the length the App's verification page takes.
    const QString code = QString::number(QRandomGenerator::global()->bounded(1000, 10000));
    // A new code replaces any earlier one for the item.
    memory_.codes.insert(item.id, code);
    if (codeSink_) codeSink_(item.email, code);
    return json(200, QJsonObject{{QStringLiteral("success"), true}});
  }
  if (tail == QLatin1String("verification-code/verify") && method == "POST") {
    const auto code = memory_.codes.constFind(item.id);
    if (code == memory_.codes.cend()) return error(404, "verification_code_not_found");
    // A wrong code leaves the pending code for another try; the right one is used up.
    if (*code != body.value(u"code").toString()) return error(400, "verification_code_is_wrong");
    memory_.codes.remove(item.id);
    item.verified = true;
    item.updatedAt = nowSeconds();
    return json(200, QJsonObject{{QStringLiteral("success"), true}});
  }
  return error(404, "not_found");
}

}  // namespace kestrix::fakes
