#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrix::platform {

// Where the host's blocking rules come from: a versioned list of advertising and tracking
// domains, turned into the browser's content-blocker rules, one "block" rule per domain and
// its subdomains, over http and https.
class AdBlockerRuleSource {
 public:
  AdBlockerRuleSource(QString version, QString tier, QStringList domains);

  // The list that ships with the host (ad_blocker_domains.json); throws std::runtime_error
  // when it cannot be read.
  static AdBlockerRuleSource bundled();

  const QString& version() const { return version_; }
  const QString& tier() const { return tier_; }
  int ruleCount() const { return int(domains_.size()); }
  // The rule list as JSON text.
  QByteArray blockingRules() const;
  // A valid rule list without a single blocking rule: the file the extension serves while
  // ad blocking is off (without a file it would fall back to its own list and block).
  static QByteArray inertRules();

 private:
  QString version_;
  QString tier_;
  QStringList domains_;
};

}  // namespace kestrix::platform
