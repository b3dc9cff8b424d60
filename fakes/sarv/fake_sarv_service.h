#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "fakes/http/fake_http_server.h"
#include "fakes/kept_changes.h"

namespace kestrix::fakes {

// The breach-monitoring service on 127.0.0.1, with each account's scan items (monitored
// addresses), their breaches and ownership codes in memory; state() and restoreState() let
// the items outlive the process (keepScanItemsIn), and a change is kept before it is answered:
// one that cannot be kept is undone and answered 500 (StateNotKept::answer()). Routes under
// "/v1/sarv/scan-item": list and add; per item (its identifier one percent-encoded
// segment): remove, switch monitoring, scan, list and fix breaches, send and check a code.
//
// Every request needs "Authorization: Bearer <token>" that the token check maps to an
// account (else 401). Bodies are read as JSON whatever their content type says (the App's
// authorised client sends them as a form). An address without "@" and a dot after it is
// refused with 400 naming "invalid_value"; adding an address the account already monitors
// answers its item. A scan finds the seeded breaches (seededBreaches). Codes are 4 digits,
// handed to the code sink (by default written to the log category "kestrix.fakes.sarv");
// a wrong code is answered 400 "verification_code_is_wrong", a missing one 404
// "verification_code_not_found".
class FakeSarvService : public QObject {
  Q_OBJECT

 public:
  // The account (its e-mail address) a bearer token belongs to, or none.
  using TokenCheck = std::function<std::optional<QString>(const QString& accessToken)>;
  using CodeSink = std::function<void(const QString& email, const QString& code)>;

  explicit FakeSarvService(TokenCheck tokenCheck, QObject* parent = nullptr, ListeningSocket socket = {});

  FakeHttpServer& server() { return server_; }
  // "http://127.0.0.1:<port>": the base address the App's setting "sarv.baseUrl" points at.
  QUrl baseUrl() const { return baseUrlOn(server_.port()); }
  static QUrl baseUrlOn(quint16 port) { return FakeHttpServer::localUrl(port, QString()); }

  void setCodeSink(CodeSink sink) { codeSink_ = std::move(sink); }
  // Answers the next requests of `method` on `path` (as sent, percent-encoded) with
  // `responses` in turn, then goes back to the normal answers.
  void answerNext(const QByteArray& method, const QString& path, QList<FakeHttpResponse> responses);

  // An account's scan items as the service lists them.
  QList<QJsonObject> scanItems(const QString& account) const;
  // The code last sent for the item and not yet used.
  std::optional<QString> pendingCode(const QString& itemId) const;
  // Forgets everything kept for `account` (its account was deleted): its scan items with
  // their breaches and pending codes, in memory even when the file cannot be written (that is
  // logged; the file forgets them at the service's next answer that can write it, or at the
  // next start).
  void forgetAccount(const QString& account);
  // Forgets, as forgetAccount() does, every account `exists` answers false for: an account
  // deleted while the service was not told (the process was killed before it was), whose
  // addresses must never go to an account made again for its address.
  void forgetAccountsOtherThan(const std::function<bool(const QString& account)>& exists);
  // Writes away the accounts it forgot but could not yet write away; throws StateNotKept when
  // it still cannot. An account made again for a forgotten one's address waits for this, or
  // the old addresses would come back from the file at the next start.
  void keepForgottenAccounts() { changes_.keepWhatIsHeld(); }

  // Writes every change from now on with `write` before it is answered; a change it cannot
  // write is undone.
  void keepStateWith(std::function<void(const QJsonObject& state)> write) { changes_.keepWith(std::move(write)); }
  // Every account's scan items with their breaches (not the pending codes) as a JSON
  // object, restoreState()'s input.
  QJsonObject state() const;
  // Adds the scan items of a state() object; items without an identifier or an address,
  // and accounts without a name, are left out.
  void restoreState(const QJsonObject& state);
  // Where `state` is not as state() writes it ("accounts[0].items[1].email is not a text"),
  // so that restoreState() would leave something out; nothing when it is.
  static std::optional<QString> stateFault(const QJsonObject& state);

 private:
  struct Item {
    QString id;
    QString email;
    bool monitoringEnabled = true;
    bool verified = false;
    bool scanned = false;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    qint64 scanDate = 0;
    QList<QJsonObject> breaches;

    QJsonObject toJson() const;
    // The whole item as state() keeps it, and back.
    QJsonObject toState() const;
    static Item fromState(const QJsonObject& state);
  };

  // All the service holds, put back as a whole when a change cannot be kept.
  struct Memory {
    QHash<QString, QList<Item>> items;  // by account
    QHash<QString, QString> codes;      // item id -> code
    int nextItem = 0;
  };

  FakeHttpResponse answer(const RecordedHttpRequest& request);
  FakeHttpResponse answerRequest(const QString& account, const RecordedHttpRequest& request);
  FakeHttpResponse answerItem(const QString& account, const QByteArray& method, Item& item, const QString& tail,
                              const QJsonObject& body);
  FakeHttpResponse addItem(const QString& account, const QJsonObject& body);
  Item* findItem(const QString& account, const QString& id);

  FakeHttpServer server_;
  TokenCheck tokenCheck_;
  CodeSink codeSink_;
  QHash<QString, QList<FakeHttpResponse>> nextAnswers_;  // "<METHOD> <path>"
  Memory memory_;
  KeptChanges<Memory> changes_{memory_, [this] { return state(); }};
};

}  // namespace kestrix::fakes
