/*
 * Builds the made-up breaches a scan finds: one JSON object per entry of kSeeds, in table order,
 * filled from the seed, the address and the item id. Seed fields left empty come through as empty
 * strings.
 */
#include "fakes/sarv/seeded_breaches.h"

namespace kestrix::fakes {
namespace {

// Empty strings mark what a breach did not expose; breachedAt is in seconds.
struct Seed {
  const char* title;
  const char* site;
  const char* password;
  const char* phone;
  const char* cardLastFour;
  const char* ssn;
  qint64 breachedAt;  // seconds since the epoch
};

constexpr Seed kSeeds[] = {
    {"Forum account leak", "forum.example", "demo-passw0rd", "", "", "", 1609459200},
    {"Online shop breach", "shop.example", "", "", "4242", "", 1640995200},
    {"Telecom customer dump", "", "", "+1 555 0100", "", "000-00-0000", 1577836800},
    {"Newsletter list exposure", "news.example", "", "", "", "", 1672531200},
};

}  // namespace

QList<QJsonObject> seededBreaches(const QString& email, const QString& itemId) {
  QList<QJsonObject> breaches;
  if (email.section(u'@', 0, 0).startsWith(QLatin1String("safe"), Qt::CaseInsensitive)) return breaches;
  int number = 0;
  for (const Seed& seed : kSeeds) {
    const QString site = QString::fromLatin1(seed.site);
    // The list elements are evaluated in order, so ++number in "id" runs before "severity" reads
    // it. Item "7" gets ids "7-b1" to "7-b4" and severities 3, 2, 1 and 0. Publication comes one
    // day (86400 s) after the breach and creation two days (172800 s) after. A seed without a site
    // gets an empty icon and an empty change-password URL.
    breaches.append(QJsonObject{
        {QStringLiteral("password"), QString::fromLatin1(seed.password)},
        {QStringLiteral("password_type"), QStringLiteral("plain")},
        {QStringLiteral("type"), QStringLiteral("demo")},
        {QStringLiteral("email_username"), email.section(u'@', 0, 0)},
        {QStringLiteral("dls_publish_date"), double(seed.breachedAt + 86400)},
        {QStringLiteral("id"), itemId + QStringLiteral("-b") + QString::number(++number)},
        {QStringLiteral("email"), email},
        {QStringLiteral("title"), QString::fromLatin1(seed.title)},
        {QStringLiteral("site"), site},
        {QStringLiteral("site_icon"), site.isEmpty() ? QString() : QStringLiteral("https://%1/favicon.png").arg(site)},
        {QStringLiteral("site_change_password_url"),
         site.isEmpty() ? QString() : QStringLiteral("https://%1/account/password").arg(site)},
        {QStringLiteral("status"), QStringLiteral("new")},
        {QStringLiteral("description"), QStringLiteral("Made-up breach of the local breach-monitoring service.")},
        {QStringLiteral("severity"), 4 - number},
        {QStringLiteral("phone_number"), QString::fromLatin1(seed.phone)},
        {QStringLiteral("credit_card_number"), QString()},
        {QStringLiteral("credit_card_last_four"), QString::fromLatin1(seed.cardLastFour)},
        {QStringLiteral("social_security_number"), QString::fromLatin1(seed.ssn)},
        {QStringLiteral("is_archived"), false},
        {QStringLiteral("created_at"), double(seed.breachedAt + 172800)},
        {QStringLiteral("breached_at"), double(seed.breachedAt)},
        {QStringLiteral("status_updated_at"), QJsonValue()},
    });
  }
  return breaches;
}

}  // namespace kestrix::fakes
