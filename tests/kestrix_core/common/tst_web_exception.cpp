/*
 * Checks how a non-success HTTP response becomes a WebException and how that exception prints
 * itself. The status cases feed one response through ok and throwIfNotSuccess, then check either
 * that nothing was thrown or the exception's fields. The text-form cases build the exception
 * directly and compare toString and what() against exact strings. The last case checks the retry
 * exception's text.
 */
#include <QTest>

#include "kestrix_core/common/http_response_check.h"
#include "kestrix_core/common/retry_exception.h"
#include "kestrix_core/common/web_exception.h"
#include "runner/test_registry.h"

namespace tst_web_exception {

using namespace kestrix::core;
using kestrix::platform::HttpResponse;

class TestWebException : public QObject {
  Q_OBJECT

 private slots:
  void statusDecidesSuccess_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("success");
    // The rows sit on both edges of the 2xx range: 199 and 300 fail while 200 and 299 pass, and a
    // status of 0 must also count as failure.
    QTest::newRow("199") << 199 << false;
    QTest::newRow("200") << 200 << true;
    QTest::newRow("204") << 204 << true;
    QTest::newRow("299") << 299 << true;
    QTest::newRow("300") << 300 << false;
    QTest::newRow("401") << 401 << false;
    QTest::newRow("500") << 500 << false;
    QTest::newRow("0") << 0 << false;
  }

  void statusDecidesSuccess() {
    QFETCH(int, status);
    QFETCH(bool, success);
    HttpResponse response;
    response.statusCode = status;
    response.reasonPhrase = QStringLiteral("Reason");
    response.body = "body";
    const QUrl uri(QStringLiteral("https://api.example.test/v1/items?code=123"));

    QCOMPARE(ok(response), success);
    // Exactly one branch runs per row. A success row must not throw, so reaching the next line
    // with success false fails the check. A failure row must throw and land in the catch.
    try {
      throwIfNotSuccess(response, uri);
      QVERIFY(success);
    } catch (const WebException& e) {
      QVERIFY(!success);
      QCOMPARE(e.statusCode(), status);
      QCOMPARE(e.body(), QStringLiteral("body"));
      // The exception keeps the full request URL, query string included; only its text form strips
      // it, as the later cases show.
      QCOMPARE(e.uri(), uri);
      QCOMPARE(e.reasonPhrase(), std::optional<QString>(QStringLiteral("Reason")));
    }
  }

  void bodyIsDecodedWithTheResponseCharset() {
    HttpResponse response;
    response.statusCode = 400;
    response.headers.set(QStringLiteral("Content-Type"), QStringLiteral("text/plain; charset=ISO-8859-1"));
    // The byte 0xE9 is not valid UTF-8 on its own, so the expected é only comes out if the body is
    // decoded with the ISO-8859-1 charset named in Content-Type.
    response.body = QByteArray("caf\xe9");
    try {
      throwIfNotSuccess(response, QUrl(QStringLiteral("https://api.example.test/")));
      QFAIL("no exception");
    } catch (const WebException& e) {
      QCOMPARE(e.body(), QStringLiteral("caf\u00e9"));
      QCOMPARE(e.reasonPhrase(), std::nullopt);  // none sent
    }
  }

  void textFormWithholdsBodiesAndSecrets_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QUrl>("uri");
    QTest::addColumn<std::optional<QString>>("reason");
    QTest::addColumn<QString>("text");

    // The body may echo what was sent or leaked data: only its length shows.
    QTest::newRow("body withheld") << "{\"email\":\"a@b.test\",\"password\":\"pw\"}"
                                   << QUrl("https://h.test/a/b") << std::optional<QString>("Internal Server Error")
                                   << "WebException{statusCode: 404, body: <36 characters withheld>, uri: https://h.test/a/b, reasonPhrase: Internal Server Error}";
    // An empty body prints as nothing rather than as a withheld count, and an absent reason prints
    // as null.
    QTest::newRow("no body, no reason") << "" << QUrl("https://h.test/") << std::optional<QString>()
                                        << "WebException{statusCode: 404, body: , uri: https://h.test/, reasonPhrase: null}";
    // In the text, the URL keeps only scheme, host and path. User info, query and fragment are all
    // dropped, even though they carry a password, an address and codes.
    QTest::newRow("query, fragment and user info dropped")
        << "x" << QUrl("https://user:pw@h.test/verify?email=a%40b.test&code=123456#token=abc")
        << std::optional<QString>("Bad Request")
        << "WebException{statusCode: 404, body: <1 characters withheld>, uri: https://h.test/verify, reasonPhrase: Bad Request}";
    // A path segment holding an e-mail address (%40 decodes to @) is replaced by <redacted>, while
    // the other segments stay.
    QTest::newRow("e-mail address in the path redacted")
        << "x" << QUrl("https://h.test/users/exist/a%40b.test") << std::optional<QString>()
        << "WebException{statusCode: 404, body: <1 characters withheld>, uri: https://h.test/users/exist/<redacted>, reasonPhrase: null}";
  }

  void textFormWithholdsBodiesAndSecrets() {
    QFETCH(QString, body);
    QFETCH(QUrl, uri);
    QFETCH(std::optional<QString>, reason);
    QFETCH(QString, text);

    // Status 404 is fixed for every row, which is why each expected text starts with statusCode:
    // 404.
    const WebException e(404, body, uri, reason);
    QCOMPARE(e.toString(), text);
    // what() must give back the same text as UTF-8, so code that logs a plain std::exception also
    // gets the withheld form.
    QCOMPARE(QString::fromUtf8(e.what()), text);
    // The fields keep everything.
    QCOMPARE(e.body(), body);
    QCOMPARE(e.uri(), uri);
  }

  void retryExceptionTextForm() {
    const RetryException e(QStringLiteral("Too many retries"));
    // RetryException prints as its class name with a single message field, in the same brace
    // layout as WebException.
    QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("RetryException{message: Too many retries}"));
    QCOMPARE(e.message(), QStringLiteral("Too many retries"));
  }
};

KESTRIX_CORE_TEST(TestWebException)

}  // namespace tst_web_exception

#include "tst_web_exception.moc"
