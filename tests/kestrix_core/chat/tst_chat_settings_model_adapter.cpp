/*
 * Checks that ChatSettingsModelAdapter stores a chat settings record and reads it back unchanged,
 * and that it refuses records that are missing a field or hold one of the wrong kind. The
 * round-trip test opens two stores in turn on one temporary directory. A value only survives to
 * the second store if it was written to disk. The refusal test builds its bytes with the generic
 * BinaryWriter instead of the adapter. This lets it produce malformed records that the adapter's
 * own write would never emit, and each of them must make read throw StorageError.
 */
#include <QTemporaryDir>
#include <QTest>

#include "kestrix_core/chat/chat_settings_model_adapter.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/await_task.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/record_store.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_chat_settings_model_adapter {

using namespace kestrix::core;
using namespace kestrix::platform;
using kestrix::platform::test::awaitTask;

class TestChatSettingsModelAdapter : public QObject {
  Q_OBJECT

 private slots:
  // One row fills every field, including a UTC time and a two-item list. The other leaves the time
  // absent and the text and list empty, so absent and empty values must survive too.
  void recordSurvivesARestart_data() {
    QTest::addColumn<ChatSettingsModel>("model");
    QTest::newRow("all fields") << ChatSettingsModel{"a", QDateTime(QDate(2024, 5, 1), QTime(10, 20), Qt::UTC),
                                                     "b", {"x", "y"}};
    QTest::newRow("no time, no texts") << ChatSettingsModel{"a", std::nullopt, "", {}};
  }
  void recordSurvivesARestart() {
    QFETCH(ChatSettingsModel, model);
    QTemporaryDir dir;
    // Launch 0 writes and reads back. Launch 1 builds a fresh store on the same directory, so its
    // comparison only passes if the record reached disk.
    for (int launch = 0; launch < 2; ++launch) {
      RecordStore store;
      store.init(dir.path());
      // Each launch makes a new store, so the adapter must be registered again before openBox.
      store.registerAdapter(std::make_shared<ChatSettingsModelAdapter>());
      auto box = awaitTask(store.openBox<ChatSettingsModel>("chat"));
      if (launch == 0) awaitTask(box.put(0, model));
      QCOMPARE(box.get(0), model);
    }
  }

  // Each row removes one field from an otherwise valid map. When the replacement is valid, the row
  // puts a wrongly typed value at that index instead.
  void malformedRecordsAreRefused_data() {
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QVariant>("replacement");
    QTest::newRow("field 0 missing") << 0 << QVariant();
    QTest::newRow("field 2 missing") << 2 << QVariant();
    QTest::newRow("field 3 missing") << 3 << QVariant();
    QTest::newRow("field 1 as text") << 1 << QVariant(QStringLiteral("today"));
    QTest::newRow("field 3 with a number") << 3 << QVariant(QVariantList{qint64(1)});
  }
  void malformedRecordsAreRefused() {
    QFETCH(int, dropped);
    QFETCH(QVariant, replacement);
    AdapterRegistry registry;
    registry.registerAdapter(std::make_shared<ChatSettingsModelAdapter>());
    // The base map is a well-formed record whose field 1 is a null QVariant.
    QMap<int, QVariant> fields{{0, QStringLiteral("a")}, {1, QVariant()}, {2, QStringLiteral("b")},
                               {3, QStringList{QStringLiteral("x")}}};
    fields.remove(dropped);
    if (replacement.isValid()) fields.insert(dropped, replacement);
    BinaryWriter writer(registry);
    writer.writeFields(fields);
    const QByteArray bytes = writer.takeData();
    BinaryReader reader(bytes, registry);
    // Any StorageError, including a subclass, satisfies the check.
    QVERIFY_THROWS_EXCEPTION(StorageError, ChatSettingsModelAdapter().read(reader));
  }
};

KESTRIX_CORE_TEST(TestChatSettingsModelAdapter)

}  // namespace tst_chat_settings_model_adapter

#include "tst_chat_settings_model_adapter.moc"
