/*
 * Checks the rule list bundled with the extension, loaded once from the test directory. The list
 * must parse as a non-empty JSON array. Every rule must have exactly a trigger and an action, use
 * only the listed trigger keys and action types, and carry a url-filter that avoids unsupported
 * expression features and compiles as a QRegularExpression. The filters are then run
 * case-insensitively against sample URLs: no ordinary page may match, and each named ad host must
 * match at least one rule.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "runner/test_paths.h"
#include "runner/test_registry.h"

namespace tst_fallback_blocker_list {

// The extension's own rule list must be one the browser accepts, or the content blocker
// fails to load whenever the app has not shared a list yet.
class TstFallbackBlockerList : public QObject {
  Q_OBJECT

 private slots:
  // initTestCase runs once before all the other functions, and a failure here skips them, so they
  // can rely on rules_ being a non-empty array.
  void initTestCase() {
    QFile file(kestrix::test_runner::pathFromTests(KESTRIX_AD_BLOCKER_FALLBACK_LIST));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    rules_ = document.array();
    QVERIFY(!rules_.isEmpty());
  }

  void everyRuleHasTheRuleFormat() {
    static const QStringList triggerKeys{
        QStringLiteral("url-filter"),    QStringLiteral("url-filter-is-case-sensitive"),
        QStringLiteral("if-domain"),     QStringLiteral("unless-domain"),
        QStringLiteral("resource-type"), QStringLiteral("load-type"),
        QStringLiteral("if-top-url"),    QStringLiteral("unless-top-url")};
    static const QStringList actionTypes{QStringLiteral("block"), QStringLiteral("block-cookies"),
                                         QStringLiteral("css-display-none"),
                                         QStringLiteral("ignore-previous-rules"),
                                         QStringLiteral("make-https")};
    // The browser's rule expressions: no alternation, no counted repetition, no
    // character-class escapes, ASCII only.
    static const QRegularExpression unsupported(
        QStringLiteral(R"(\||\{|\}|\\[A-Za-z0-9]|[^\x20-\x7e])"));

    for (qsizetype i = 0; i < rules_.size(); ++i) {
      const QByteArray where = "rule " + QByteArray::number(i);
      QVERIFY2(rules_.at(i).isObject(), where);
      const QJsonObject rule = rules_.at(i).toObject();
      // QJsonObject::keys returns its keys sorted, so this comparison requires exactly these two
      // keys, with none extra.
      QCOMPARE(rule.keys(), (QStringList{QStringLiteral("action"), QStringLiteral("trigger")}));

      // A missing or non-object trigger becomes an empty object, which is then caught by the empty
      // url-filter check.
      const QJsonObject trigger = rule.value(QStringLiteral("trigger")).toObject();
      for (const QString& key : trigger.keys())
        QVERIFY2(triggerKeys.contains(key), where + " trigger key " + key.toUtf8());
      const QString filter = trigger.value(QStringLiteral("url-filter")).toString();
      QVERIFY2(!filter.isEmpty(), where);
      QVERIFY2(!unsupported.match(filter).hasMatch(), where + " url-filter " + filter.toUtf8());
      // QRegularExpression accepts far more syntax than the browser does, so this only catches
      // filters that are malformed; the narrower syntax is enforced by the check before it.
      QVERIFY2(QRegularExpression(filter).isValid(), where + " url-filter " + filter.toUtf8());

      const QJsonObject action = rule.value(QStringLiteral("action")).toObject();
      const QString type = action.value(QStringLiteral("type")).toString();
      QVERIFY2(actionTypes.contains(type), where + " action " + type.toUtf8());
      // Only this action type needs a selector, and it must be a string.
      if (type == QLatin1String("css-display-none"))
        QVERIFY2(action.value(QStringLiteral("selector")).isString(), where);
    }
  }

  // A fallback list that blocked ordinary pages would break browsing for everyone.
  void blocksNoOrdinaryPage_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("site root") << "https://example.com/";
    QTest::newRow("article") << "https://news.example.org/2024/story.html?id=7";
    // Together with the next row, this fails any filter that matches an ad host's name anywhere in
    // the URL rather than as the host itself.
    QTest::newRow("host that only mentions an ad host") << "https://example.net/doubleclick.net/";
    QTest::newRow("look-alike host") << "https://notdoubleclick.net.example.com/";
  }
  void blocksNoOrdinaryPage() {
    QFETCH(QString, url);
    for (const QJsonValue& value : rules_) {
      const QString filter =
          value[QStringLiteral("trigger")][QStringLiteral("url-filter")].toString();
      // Matched case-insensitively, the same way as in blocksTheAdHostsItNames, whose upper-case
      // row depends on it.
      const QRegularExpression expression(filter, QRegularExpression::CaseInsensitiveOption);
      QVERIFY2(!expression.match(url).hasMatch(), qPrintable(filter));
    }
  }

  void blocksTheAdHostsItNames_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("host itself") << "https://doubleclick.net/ad.js";
    QTest::newRow("subdomain") << "https://securepubads.g.doubleclick.net/tag/js/gpt.js";
    // A filter that requires the host to be followed directly by "/" would miss this URL.
    QTest::newRow("with port") << "http://ib.adnxs.com:443/ut/v3";
    QTest::newRow("upper case") << "https://PAGEAD2.GOOGLESYNDICATION.COM/pagead/show_ads.js";
  }
  void blocksTheAdHostsItNames() {
    QFETCH(QString, url);
    bool blocked = false;
    for (const QJsonValue& value : rules_) {
      const QString filter =
          value[QStringLiteral("trigger")][QStringLiteral("url-filter")].toString();
      // One matching rule is enough; once blocked is true, || skips the remaining matches.
      blocked = blocked || QRegularExpression(filter, QRegularExpression::CaseInsensitiveOption)
                               .match(url)
                               .hasMatch();
    }
    QVERIFY(blocked);
  }

 private:
  // Filled once by initTestCase and only read by the test functions.
  QJsonArray rules_;
};

KESTRIX_CORE_TEST(TstFallbackBlockerList)

}  // namespace tst_fallback_blocker_list

#include "tst_fallback_blocker_list.moc"
