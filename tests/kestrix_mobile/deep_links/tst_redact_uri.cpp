#include <QTest>

#include "kestrix_mobile/deep_links/redact_uri.h"
#include "runner/test_registry.h"

namespace tst_redact_uri {

using kestrix::mobile::redactUri;

class TestRedactUri : public QObject {
  Q_OBJECT

 private slots:
  void redactsToSchemeHostAndPath_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("redacted");
    QTest::newRow("user info, port, query, fragment dropped")
        << "https://user:secret@Example.COM:8443/a/b?code=123456#top" << "https://example.com/a/b";
    QTest::newRow("command link keeps no code")
        << "kestrix://open?command=auto-login-mobile&code=123456" << "kestrix://open";
    QTest::newRow("no authority") << "tel:+15550100" << "tel:+15550100";
    QTest::newRow("e-mail address as path") << "mailto:someone@example.com" << "mailto:<redacted>";
    QTest::newRow("e-mail address in a segment")
        << "https://kestrix.app/invite/someone%40example.com/accept" << "https://kestrix.app/invite/<redacted>/accept";
    QTest::newRow("no scheme") << "/relative/path?x=1" << ":/relative/path";
    QTest::newRow("authority without scheme") << "//host/path" << "://host/path";
    QTest::newRow("empty authority") << "file:///tmp/x" << "file:///tmp/x";
    QTest::newRow("scheme only with authority") << "http://" << "http://";
    QTest::newRow("query only") << "?code=1" << ":";
    QTest::newRow("ipv6 host") << "https://[::1]:80/p" << "https://[::1]/p";
    QTest::newRow("path stays percent-encoded") << "https://example.com/a%20b/é" << "https://example.com/a%20b/%C3%A9";
    QTest::newRow("international host") << "https://bücher.de/x" << "https://xn--bcher-kva.de/x";
  }
  void redactsToSchemeHostAndPath() {
    QFETCH(QString, link);
    QFETCH(QString, redacted);
    QCOMPARE(redactUri(link), redacted);
  }

  void emptyAndUnparseableLinks_data() {
    QTest::addColumn<std::optional<QString>>("link");
    QTest::addColumn<QString>("redacted");
    QTest::newRow("absent") << std::optional<QString>() << "empty uri";
    QTest::newRow("empty") << std::optional<QString>("") << "empty uri";
    QTest::newRow("space in host") << std::optional<QString>("http://exa mple.com") << "unparseable uri";
    QTest::newRow("space in path") << std::optional<QString>("https://example.com/a b") << "unparseable uri";
    QTest::newRow("surrounding blank") << std::optional<QString>(" https://example.com/") << "unparseable uri";
    QTest::newRow("bad percent escape") << std::optional<QString>("https://example.com/%zz") << "unparseable uri";
    QTest::newRow("port out of range") << std::optional<QString>("https://example.com:99999/") << "unparseable uri";
    QTest::newRow("unclosed ipv6 host") << std::optional<QString>("https://[::1/") << "unparseable uri";
    QTest::newRow("colon before slash") << std::optional<QString>("1http://x") << "unparseable uri";
  }
  void emptyAndUnparseableLinks() {
    QFETCH(std::optional<QString>, link);
    QFETCH(QString, redacted);
    QCOMPARE(redactUri(link), redacted);
  }
};

KESTRIX_CORE_TEST(TestRedactUri)

}  // namespace tst_redact_uri

#include "tst_redact_uri.moc"
