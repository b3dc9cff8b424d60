/*
 * Turns a list of domains, read from a Qt resource or given directly, into content-blocker rule
 * JSON. bundled() reads the version, tier and domains from the bundled file. blockingRules() makes
 * one block rule per domain, and inertRules() makes a single rule that matches everything but
 * blocks nothing.
 */
#include "platform/ad_blocker/ad_blocker_rule_source.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <stdexcept>

namespace kestrix::platform {
namespace {

// Each rule has the shape {"trigger": {"url-filter": filter}, "action": {"type": action}}.
QJsonObject rule(const QString& urlFilter, const QString& action) {
  return QJsonObject{{QStringLiteral("trigger"), QJsonObject{{QStringLiteral("url-filter"), urlFilter}}},
                     {QStringLiteral("action"), QJsonObject{{QStringLiteral("type"), action}}}};
}

}  // namespace

AdBlockerRuleSource::AdBlockerRuleSource(QString version, QString tier, QStringList domains)
    : version_(std::move(version)), tier_(std::move(tier)), domains_(std::move(domains)) {}

AdBlockerRuleSource AdBlockerRuleSource::bundled() {
  QFile file(QStringLiteral(":/platform/ad_blocker/ad_blocker_domains.json"));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The ad blocker's domain list is missing");
  // A file that does not parse gives an empty object here, so it fails the empty-list check below
  // instead of throwing from the parser.
  const QJsonObject list = QJsonDocument::fromJson(file.readAll()).object();
  QStringList domains;
  for (const QJsonValue& domain : list.value(QStringLiteral("domains")).toArray()) domains.append(domain.toString());
  // toString() turns a non-string entry into an empty QString, so a list holding one is rejected
  // as unreadable, just like an empty list.
  if (domains.isEmpty() || domains.contains(QString())) {
    throw std::runtime_error("The ad blocker's domain list is unreadable");
  }
  // A missing version or tier is not rejected; it reads as an empty string.
  return {list.value(QStringLiteral("version")).toString(), list.value(QStringLiteral("tier")).toString(),
          std::move(domains)};
}

QByteArray AdBlockerRuleSource::blockingRules() const {
  QJsonArray rules;
  for (const QString& domain : domains_) {
    // Escaping keeps the domain's dots literal. For "ads.example" the filter is
    // ^https?://([^/]+\.)?ads\.example[:/], which matches the host and its subdomains followed by
    // a port or path, but not "ads.example.org".
    rules.append(rule(QStringLiteral("^https?://([^/]+\\.)?") + QRegularExpression::escape(domain) +
                          QStringLiteral("[:/]"),
                      QStringLiteral("block")));
  }
  return QJsonDocument(rules).toJson();
}

QByteArray AdBlockerRuleSource::inertRules() {
  // The browser refuses an empty list; this one rule lifts nothing that was not blocked.
  return QJsonDocument(QJsonArray{rule(QStringLiteral(".*"), QStringLiteral("ignore-previous-rules"))}).toJson();
}

}  // namespace kestrix::platform
