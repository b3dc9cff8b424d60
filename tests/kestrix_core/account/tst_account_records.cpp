/*
 * Checks the account records at three levels: the byte format of SensitiveAccountInfo and
 * AuthStatus as their storage adapters read and write it, the round trip of a record through an
 * on-disk RecordStore, and the JSON decoding and encoding of AccountInfo and WebProfile.
 * Byte-level cases build records with BinaryWriter::writeFields, keyed by field number, and decode
 * them through readRecord. That helper uses a registry holding both adapters, since field 0
 * carries an AuthStatus value. JSON cases start from kRecord and vary it one key at a time,
 * expecting either a decoded record or a TypeException or FormatException.
 */
#include <QTemporaryDir>
#include <QTest>

#include "kestrix_core/account/data_models/sensitive_account_info/auth_status_adapter.h"
#include "kestrix_core/account/data_models/sensitive_account_info/sensitive_account_info_adapter.h"
#include "kestrix_core/account/data_models/web_profile/web_profile.h"
#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/type_exception.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/await_task.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/record_store.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_account_records {

using namespace kestrix::core;
using namespace kestrix::platform;
using kestrix::platform::test::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

const char* kRecord = R"({"_id":"u1","createdAt":"2024-05-01T10:20:30.000Z","emails":["a@b.co","c@d.co"],)"
                      R"("familyName":null,"givenName":"Ann","customerIoId":null,"isImported":true,)"
                      R"("name":"Ann A","nickname":"ann","sids":["s1"],"updatedAt":null,)"
                      R"("markedForDeletion":null,"markedForDeletionAt":null})";

// Returned by value, so each test owns a registry that stays alive for as long as its readers and
// writers are in use.
AdapterRegistry accountAdapters() {
  AdapterRegistry registry;
  registry.registerAdapter(std::make_shared<SensitiveAccountInfoAdapter>());
  registry.registerAdapter(std::make_shared<AuthStatusAdapter>());
  return registry;
}

// Each new RecordStore needs the same two adapters again, which is why recordSurvivesARestart
// calls this on both the first and the reopened store.
void registerAccountAdapters(RecordStore& store) {
  store.registerAdapter(std::make_shared<SensitiveAccountInfoAdapter>());
  store.registerAdapter(std::make_shared<AuthStatusAdapter>());
}

// Decodes with the record adapter directly, with no store involved; a StorageError from malformed
// bytes propagates to the caller.
SensitiveAccountInfo readRecord(const QByteArray& bytes) {
  const AdapterRegistry registry = accountAdapters();
  BinaryReader reader(bytes, registry);
  return SensitiveAccountInfoAdapter().read(reader);
}

}  // namespace

class TestAccountRecords : public QObject {
  Q_OBJECT

 private slots:
  // Bytes 0 to 3 map to the four statuses in order. Out-of-range bytes such as 7 and 255 fall back
  // to unauthenticated instead of failing.
  void authStatusBytes_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<AuthStatus>("status");
    QTest::newRow("0") << 0 << AuthStatus::unauthenticated;
    QTest::newRow("1") << 1 << AuthStatus::authenticating;
    QTest::newRow("2") << 2 << AuthStatus::authenticated;
    QTest::newRow("3") << 3 << AuthStatus::deletingAccount;
    QTest::newRow("7") << 7 << AuthStatus::unauthenticated;
    QTest::newRow("255") << 255 << AuthStatus::unauthenticated;
  }
  void authStatusBytes() {
    QFETCH(int, byte);
    QFETCH(AuthStatus, status);
    const AdapterRegistry registry = accountAdapters();
    // The status is encoded as a single byte, so a one-byte buffer is the whole value; for
    // example, 3 reads as deletingAccount.
    const QByteArray bytes(1, char(byte));
    BinaryReader reader(bytes, registry);
    QCOMPARE(AuthStatusAdapter().read(reader), status);
    // Pins the text form, enum name prefix included; it does not depend on the data row.
    QCOMPARE(authStatusToString(AuthStatus::deletingAccount), QStringLiteral("AuthStatus.deletingAccount"));
  }

  // A record as an earlier version wrote it, reserved fields set, is read field by field
  // and written back byte for byte.
  void recordReadsBytesWrittenEarlier() {
    const AdapterRegistry registry = accountAdapters();
    BinaryWriter writer(registry);
    // Fields 3 and 6 are reserved slots holding arbitrary values, and field 4 holds the
    // account-record text, here the literal text "null".
    writer.writeFields({{0, QVariant::fromValue(AuthStatus::authenticated)},
                        {1, QStringLiteral("at")},
                        {2, QStringLiteral("rt")},
                        {3, QStringLiteral("kept-3")},
                        {4, QStringLiteral("null")},
                        {5, QStringLiteral("a@b.co")},
                        {6, QStringLiteral("kept-6")}});
    const QByteArray earlier = writer.takeData();
    // The leading byte equals 7 here, matching the seven fields written.
    QCOMPARE(quint8(earlier.at(0)), quint8(7));

    const SensitiveAccountInfo record = readRecord(earlier);
    QCOMPARE(record.authStatus, AuthStatus::authenticated);
    QCOMPARE(record.accessToken, QStringLiteral("at"));
    QCOMPARE(record.refreshToken, QStringLiteral("rt"));
    QCOMPARE(record.reserved3, QVariant(QStringLiteral("kept-3")));
    QCOMPARE(record.lastLoginEmail, QStringLiteral("a@b.co"));
    QVERIFY(!record.getAccountInfo());  // the text "null"

    BinaryWriter rewriter(registry);
    // copyWith with the same access token changes nothing, so the rewrite must reproduce every
    // byte, including the reserved values read back from fields 3 and 6.
    SensitiveAccountInfoAdapter().write(rewriter, record.copyWith({.accessToken = QStringLiteral("at")}));
    QCOMPARE(rewriter.data(), earlier);
  }

  void missingFieldsReadAsAbsent() {
    const AdapterRegistry registry = accountAdapters();
    BinaryWriter writer(registry);
    // Fields 1 to 4 and 6 are absent and must come back as defaults, so the record equals a
    // default one with only the e-mail set.
    writer.writeFields({{0, QVariant::fromValue(AuthStatus::unauthenticated)}, {5, QStringLiteral("a@b.co")}});
    const SensitiveAccountInfo record = readRecord(writer.data());
    QCOMPARE(record, (SensitiveAccountInfo{.lastLoginEmail = QStringLiteral("a@b.co")}));
  }

  void malformedRecordsAreRefused_data() {
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<QVariant>("accessToken");
    QTest::newRow("status missing") << QVariant() << QVariant(QStringLiteral("at"));
    // A raw integer 2 is refused even though it would be a valid status byte: field 0 must hold an
    // AuthStatus value, and field 1 must be text.
    QTest::newRow("status as integer") << QVariant(qint64(2)) << QVariant(QStringLiteral("at"));
    QTest::newRow("token as integer") << QVariant::fromValue(AuthStatus::authenticated) << QVariant(qint64(5));
  }
  void malformedRecordsAreRefused() {
    QFETCH(QVariant, status);
    QFETCH(QVariant, accessToken);
    const AdapterRegistry registry = accountAdapters();
    BinaryWriter writer(registry);
    QMap<int, QVariant> fields{{1, accessToken}};
    // An invalid QVariant marks the row where field 0 is left out entirely.
    if (status.isValid()) fields.insert(0, status);
    writer.writeFields(fields);
    QVERIFY_THROWS_EXCEPTION(StorageError, readRecord(writer.data()));
  }

  // Through a box: the record survives closing and reopening the store.
  void recordSurvivesARestart() {
    // The directory is removed when the test ends, so both store instances share one fresh path.
    QTemporaryDir dir;
    const SensitiveAccountInfo record{.authStatus = AuthStatus::authenticated,
                                      .accessToken = QStringLiteral("at"),
                                      .refreshToken = QStringLiteral("rt"),
                                      .reserved3 = QStringLiteral("r3"),
                                      .accountInfoData = QString::fromUtf8(kRecord),
                                      .lastLoginEmail = QStringLiteral("a@b.co")};
    {
      RecordStore store;
      store.init(dir.path());
      registerAccountAdapters(store);
      // The box must be reopened with the same name and the same 32-byte key for the put value to
      // be found again.
      auto box = awaitTask(store.openBox<SensitiveAccountInfo>("account", QByteArray(32, 'k')));
      awaitTask(box.put("account_key", record));
    }
    // The inner block has destroyed the first store, so this instance reads only what reached the
    // directory.
    RecordStore store;
    store.init(dir.path());
    registerAccountAdapters(store);
    auto box = awaitTask(store.openBox<SensitiveAccountInfo>("account", QByteArray(32, 'k')));
    QCOMPARE(box.get("account_key"), record);
    // The stored account-record text still decodes after the reload.
    QCOMPARE(box.get("account_key")->getAccountInfo()->email(), QStringLiteral("a@b.co"));
  }

  void copyWithNeverClears() {
    const SensitiveAccountInfo stored{.accessToken = QStringLiteral("at"),
                                      .refreshToken = QStringLiteral("rt"),
                                      .reserved6 = QStringLiteral("r6")};
    // std::nullopt means "keep the stored value", not "clear it"; only authStatus changes in the
    // copy.
    const SensitiveAccountInfo copy =
        stored.copyWith({.accessToken = std::nullopt, .authStatus = AuthStatus::authenticated});
    QCOMPARE(copy.accessToken, QStringLiteral("at"));
    QCOMPARE(copy.refreshToken, QStringLiteral("rt"));
    QCOMPARE(copy.reserved6, QVariant(QStringLiteral("r6")));
    QCOMPARE(copy.authStatus, AuthStatus::authenticated);
  }

  void storedAccountRecordText_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("expected");  // e-mail, "none" or "throws"
    QTest::newRow("record") << QString::fromUtf8(kRecord) << "a@b.co";
    // Valid JSON that is not an object, such as "null" or "[1]", yields no record. Truncated JSON
    // and an object missing required keys throw instead.
    QTest::newRow("null text") << "null" << "none";
    QTest::newRow("list") << "[1]" << "none";
    QTest::newRow("malformed") << "{\"_id\"" << "throws";
    QTest::newRow("invalid record") << R"({"_id":"u1"})" << "throws";
  }
  void storedAccountRecordText() {
    QFETCH(QString, data);
    QFETCH(QString, expected);
    const SensitiveAccountInfo record{.accountInfoData = data};
    // Any std::exception counts as "throws". A row that expected a throw but decoded fails the
    // compare, since an e-mail never equals "throws".
    try {
      const auto info = record.getAccountInfo();
      QCOMPARE(info ? info->email() : QStringLiteral("none"), expected);
    } catch (const std::exception&) {
      QCOMPARE(QStringLiteral("throws"), expected);
    }
  }

  void accountInfoDecoding_data() {
    QTest::addColumn<QString>("change");  // key to drop or replace, "key=json"
    QTest::addColumn<bool>("decodes");
    QTest::newRow("as sent") << "" << true;
    QTest::newRow("unknown key") << "extra=1" << true;
    QTest::newRow("optional null") << "givenName=null" << true;
    QTest::newRow("no nickname") << "-nickname" << false;
    QTest::newRow("no _id") << "-_id" << false;
    QTest::newRow("isImported as text") << "isImported=\"yes\"" << false;
    QTest::newRow("emails with a number") << "emails=[\"a@b.co\",1]" << false;
    QTest::newRow("familyName as number") << "familyName=3" << false;
    QTest::newRow("bad timestamp") << "updatedAt=\"2024-13-40\"" << false;
  }
  void accountInfoDecoding() {
    QFETCH(QString, change);
    QFETCH(bool, decodes);
    Json json = Json::parse(kRecord);
    // "-key" erases that key. An empty change matches neither branch, leaving kRecord as sent.
    if (change.startsWith('-')) json.erase(change.mid(1).toStdString());
    if (change.contains('=')) {
      json[change.section('=', 0, 0).toStdString()] = Json::parse(change.section('=', 1).toStdString());
    }
    // Both exception types count as a refusal; any other exception escapes and fails the test.
    try {
      const AccountInfo info = AccountInfo::fromJson(json);
      QVERIFY(decodes);
      QCOMPARE(info.email(), QStringLiteral("a@b.co"));
    } catch (const TypeException&) {
      QVERIFY(!decodes);
    } catch (const FormatException&) {
      QVERIFY(!decodes);
    }
  }

  void accountInfoEncodesEveryKeyInOrder() {
    const AccountInfo info = AccountInfo::fromJson(Json::parse(kRecord));
    // ordered_json keeps insertion order, so the dump matches kRecord character for character,
    // nulls included.
    QCOMPARE(QString::fromStdString(info.toJson().dump()), QString::fromUtf8(kRecord));
    QCOMPARE(AccountInfo::fromJson(info.toJson()), info);
    // A default AccountInfo has no e-mails, and email() throws rather than returning an empty
    // string.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, AccountInfo{}.email());
  }

  void webProfileDecoding() {
    const WebProfile skip = WebProfile::fromJson(Json::parse(R"({"skipOnboarding":true})"));
    QCOMPARE(skip.skipOnboarding, true);
    QVERIFY(!skip.surveyResults);
    // A missing surveyResults key and an explicit null both decode to no survey results.
    QVERIFY(!WebProfile::fromJson(Json::parse(R"({"surveyResults":null})")).surveyResults);

    const WebProfile answered = WebProfile::fromJson(Json::parse(
        R"({"surveyResults":{"concerns":{"location":true},"responses":{"phone-tracking":[{"label":"Yes","id":"y"}]}}})"));
    const Responses& responses = *answered.surveyResults->responses;
    QCOMPARE(responses.phoneTracking->size(), 1);
    QCOMPARE(responses.phoneTracking->first().label, QStringLiteral("Yes"));
    // Questions absent from the answer stay unset rather than becoming empty lists.
    QVERIFY(!responses.phoneTalks && !responses.callRecording && !responses.findPhoneInDiffLocation &&
            !responses.knowYourLocation && !responses.protectSocialAccounts);
    QCOMPARE(answered.surveyResults->concerns->location, true);
    QVERIFY(!answered.surveyResults->concerns->personalData);
    QCOMPARE(WebProfile::fromJson(answered.toJson()), answered);
    // toJson writes all six concern keys in snake_case, with null for each unset one.
    QCOMPARE(QString::fromStdString(answered.surveyResults->concerns->toJson().dump()),
             QStringLiteral(R"({"text_and_calls":null,"device_against_spyware":null,"location":true,)"
                            R"("personal_data":null,"social_media_accounts":null,"online_anonymity":null})"));

    QVERIFY_THROWS_EXCEPTION(
        TypeException, WebProfile::fromJson(Json::parse(R"({"surveyResults":{"responses":{"phone-talks":["x"]}}})")));
    QVERIFY_THROWS_EXCEPTION(TypeException, WebProfile::fromJson(Json::parse(R"({"skipOnboarding":"yes"})")));
  }
};

KESTRIX_CORE_TEST(TestAccountRecords)

}  // namespace tst_account_records

#include "tst_account_records.moc"
