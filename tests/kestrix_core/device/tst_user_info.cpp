#include <QJsonDocument>
#include <QTest>

#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/device/user_info.h"
#include "runner/test_registry.h"

namespace tst_user_info {

using namespace kestrix::core;

namespace {

const QByteArray kComplete =
    R"({"country": "Germany", "country_code": "DE", "city": "Berlin", "ip": "192.0.2.7",
        "latitude": 52.52, "longitude": 13.405})";

QJsonObject parse(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

QJsonObject completeWith(const QString& key, const QJsonValue& value) {
  QJsonObject object = parse(kComplete);
  if (value.isUndefined()) {
    object.remove(key);
  } else {
    object.insert(key, value);
  }
  return object;
}

}  // namespace

class TestUserInfo : public QObject {
  Q_OBJECT

 private slots:
  void completeAnswerMaps() {
    const UserInfo info = UserInfo::fromJson(parse(kComplete));
    QCOMPARE(info.country, "Germany");
    QCOMPARE(info.countryCode, "DE");
    QCOMPARE(info.city, "Berlin");
    QCOMPARE(info.ip, "192.0.2.7");
    QCOMPARE(info.latitude, 52.52);
    QCOMPARE(info.longitude, 13.405);
    QCOMPARE(UserInfo::fromJson(info.toJson()), info);
  }

  void acceptedVariations() {
    const UserInfo integer = UserInfo::fromJson(completeWith("latitude", 52));
    QCOMPARE(integer.latitude, 52.0);
    const UserInfo extra = UserInfo::fromJson(completeWith("region", "BE"));
    QCOMPARE(extra.city, "Berlin");
  }

  void incompleteAnswersFail_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");  // undefined: key removed
    QTest::newRow("no ip") << "ip" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("no longitude") << "longitude" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("null city") << "city" << QJsonValue(QJsonValue::Null);
    QTest::newRow("numeric country code") << "country_code" << QJsonValue(49);
    QTest::newRow("latitude as text") << "latitude" << QJsonValue("52.5");
  }
  void incompleteAnswersFail() {
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QVERIFY_THROWS_EXCEPTION(TypeException, UserInfo::fromJson(completeWith(key, value)));
  }

  void defaultRecordIsEmpty() {
    const UserInfo info = UserInfo::defaultUserInfo();
    QVERIFY(info.country.isEmpty() && info.countryCode.isEmpty() && info.city.isEmpty() &&
            info.ip.isEmpty());
    QCOMPARE(info.latitude, 0.0);
    QCOMPARE(info.longitude, 0.0);
    QCOMPARE(info.toJson().keys().size(), 6);
  }
};

KESTRIX_CORE_TEST(TestUserInfo)

}  // namespace tst_user_info

#include "tst_user_info.moc"
