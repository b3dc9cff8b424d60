/*
 * Checks the plain HTTP value helpers without any network. Header lookups ignore name case. The
 * URL policy accepts https anywhere but plain http only for loopback hosts. redactedUrl strips
 * credentials, query, fragment and personal path segments, and response text is decoded by the
 * declared charset with UTF-8 as the fallback. Each data-driven test pairs an input with its exact
 * expected result.
 */
#include <QTest>

#include "platform/http/http_headers.h"
#include "platform/http/http_response.h"
#include "platform/http/http_url_policy.h"
#include "platform/http/redacted_url.h"
#include "runner/test_registry.h"

namespace tst_http_values {

using namespace kestrix::platform;

class TestHttpValues : public QObject {
  Q_OBJECT

 private slots:
  void headerNamesIgnoreCase() {
    // value returns the first of repeated names ("a" rather than "b"), while set replaces a name
    // across case and leaves three entries: Content-Type, X-Tag and x-tag.
    HttpHeaders headers{{"Content-Type", "text/plain"}, {"X-Tag", "a"}};
    headers.add("x-tag", "b");
    QCOMPARE(headers.value(u"x-TAG"), QStringLiteral("a"));

    headers.set("content-type", "application/x-www-form-urlencoded");
    QCOMPARE(headers.entries().size(), 3);
    QCOMPARE(headers.value(u"Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));

    // contains finds neither spelling afterwards, so remove dropped both X-Tag and x-tag.
    headers.remove(u"X-TAG");
    QVERIFY(!headers.contains(u"x-tag"));
    QCOMPARE(headers.value(u"missing"), std::nullopt);
  }

  void urlPolicy_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://api.example.com/a?b=c" << true;
    QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080/" << true;
    QTest::newRow("http 127.x.y.z") << "http://127.44.0.9/" << true;
    QTest::newRow("http ::1") << "http://[::1]:99/" << true;
    QTest::newRow("http localhost") << "http://LocalHost/" << true;
    QTest::newRow("http public") << "http://192.0.2.1/" << false;
    QTest::newRow("http 0.0.0.0") << "http://0.0.0.0/" << false;
    QTest::newRow("http 128.0.0.1") << "http://128.0.0.1/" << false;
    // Host names must match exactly, case aside: a subdomain of localhost, or a loopback address
    // used as a name prefix, is refused.
    QTest::newRow("http sub.localhost") << "http://evil.localhost/" << false;
    QTest::newRow("http localhost suffix") << "http://localhost.example.com/" << false;
    QTest::newRow("http loopback prefix") << "http://127.0.0.1.example.com/" << false;
    QTest::newRow("other scheme") << "ws://127.0.0.1/" << false;
    QTest::newRow("relative") << "/path" << false;
    QTest::newRow("empty") << "" << false;
  }
  void urlPolicy() {
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(isAllowedHttpUrl(QUrl(url)), allowed);
  }

  void redactedUrlKeepsNoSecrets_data() {
    QTest::addColumn<QString>("url");
    // How many final path segments are replaced with <redacted> whatever their content.
    QTest::addColumn<int>("privateTrailingSegments");
    QTest::addColumn<QString>("redacted");
    QTest::newRow("user info, query, fragment")
        << "https://user:pw@api.example.com:8443/v1/a%20b?token=s3cret#frag" << 0
        << "https://api.example.com:8443/v1/a%20b";
    // An address is redacted even when its @ is encoded as %40, while %20 in other segments stays
    // encoded.
    QTest::newRow("encoded address in path")
        << "https://h.example/account/users/exist/a.b%40c.co" << 0
        << "https://h.example/account/users/exist/<redacted>";
    QTest::newRow("address mid-path") << "https://h.example/u/a@c.co/x" << 0
                                      << "https://h.example/u/<redacted>/x";
    QTest::newRow("private last segment") << "https://h.example/users/exist/someone" << 1
                                          << "https://h.example/users/exist/<redacted>";
    // A trailing slash does not count as a segment: with one private segment, b is hidden and the
    // slash is kept.
    QTest::newRow("trailing slash skipped") << "https://h.example/a/b/" << 1
                                            << "https://h.example/a/<redacted>/";
    // With no path there is nothing to redact, even when a segment is marked private.
    QTest::newRow("no path") << "https://h.example" << 1 << "https://h.example";
  }
  void redactedUrlKeepsNoSecrets() {
    QFETCH(QString, url);
    QFETCH(int, privateTrailingSegments);
    QFETCH(QString, redacted);
    QCOMPARE(redactedUrl(QUrl(url), privateTrailingSegments), redacted);
  }

  void textUsesDeclaredCharset_data() {
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    // é takes one byte in Latin-1 and two in UTF-8, so a wrong decoder would not round-trip.
    const QString accented = QStringLiteral("caf\u00e9");
    QTest::newRow("none: utf-8") << QString() << accented.toUtf8() << accented;
    QTest::newRow("latin-1") << "text/plain; charset=ISO-8859-1" << accented.toLatin1() << accented;
    // Spaces around = and quotes around the charset name are still understood.
    QTest::newRow("quoted, spaced") << "text/plain;charset = \"utf-8\"" << accented.toUtf8()
                                    << accented;
    // An unknown charset falls back to UTF-8 instead of failing.
    QTest::newRow("unknown: utf-8") << "text/plain; charset=x-nothing" << accented.toUtf8()
                                    << accented;
  }
  void textUsesDeclaredCharset() {
    QFETCH(QString, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    HttpResponse response{.statusCode = 200, .body = body};
    // A null contentType means no header at all, which is not the same as an empty one.
    if (!contentType.isNull()) response.headers.add("Content-Type", contentType);
    QCOMPARE(response.text(), text);
  }
};

KESTRIX_CORE_TEST(TestHttpValues)

}  // namespace tst_http_values

#include "tst_http_values.moc"
