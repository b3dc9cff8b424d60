// Feeds arbitrary bytes to the typed-value reader and, as a box file, to box opening.
// The first input byte picks the mode: bit 0 clear reads typed values, set opens a box
// (bit 1: with the fuzzing key). Whatever reads without error must survive a round trip:
// values re-encode to a fixed point, and a box (damaged ones set aside and rewritten on
// opening) reads back the same after compaction.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "platform/storage/await_task.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/record_store.h"
#include "platform/storage/sample_records.h"
#include "platform/storage/storage_error.h"

using namespace kestrix::platform;
using namespace kestrix::platform::test;

namespace {

struct Fixture {
  int argc = 1;
  char name[5] = "fuzz";
  char* argv[2] = {name, nullptr};
  QCoreApplication app{argc, argv};
  QTemporaryDir directory;
  RecordStore store;
  const QByteArray key = QByteArray(32, '\x2a');  // the fuzzing key, also used by the seeds

  Fixture() {
    registerSampleAdapters(store);
    store.init(directory.path());
  }
};

Fixture& fixture() {
  static Fixture instance;
  return instance;
}

QByteArray encode(const QVariant& value) {
  BinaryWriter writer(fixture().store.adapters());
  writer.write(value);
  return writer.takeData();
}

void readValues(QByteArrayView input) {
  BinaryReader reader(input, fixture().store.adapters());
  try {
    while (!reader.atEnd()) {
      const QByteArray once = encode(reader.read());
      BinaryReader again(once, fixture().store.adapters());
      if (encode(again.read()) != once || !again.atEnd()) std::abort();
    }
  } catch (const StorageError&) {
  }
}

QByteArray snapshot(const RecordBox& box) {
  QByteArray bytes;
  for (const auto& [key, value] : box.entries()) bytes += key.toString().toUtf8() + encode(value);
  return bytes;
}

void openBox(QByteArrayView input, bool encrypted) {
  Fixture& f = fixture();
  const QString name = QStringLiteral("fuzz");
  QFile file(f.directory.filePath(name + QStringLiteral(".box")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(input.data(), input.size());
  file.close();

  const std::optional<QByteArray> key = encrypted ? std::optional(f.key) : std::nullopt;
  try {
    std::shared_ptr<RecordBox> box = awaitTask(f.store.openRecordBox(name, QMetaType(), key));
    const QByteArray before = snapshot(*box);
    awaitTask(box->compact());
    f.store.closeBox(name);
    box = awaitTask(f.store.openRecordBox(name, QMetaType(), key));
    if (snapshot(*box) != before) std::abort();
  } catch (const StorageError&) {
  }
  f.store.closeBox(name);
  // A damaged log is set aside on opening; the copies would pile up over a run.
  QDir directory(f.directory.path());
  for (const QString& aside : directory.entryList({name + QStringLiteral(".box.aside-*")}, QDir::Files)) {
    directory.remove(aside);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  if ((data[0] & 1) == 0) {
    readValues(input);
  } else {
    openBox(input, (data[0] & 2) != 0);
  }
  return 0;
}
