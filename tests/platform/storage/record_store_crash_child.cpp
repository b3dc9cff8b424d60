// Helper of tst_record_store_crash: writes notes to the box "crash" in <directory> for ever,
// printing the sequence number of each write once it is acknowledged. The note of sequence
// n is sampleNote(n) under key n % 8; writing resumes after the highest sequence stored.

#include <QCoreApplication>
#include <cstdio>

#include "platform/storage/record_store.h"
#include "platform/storage/sample_records.h"

using namespace kestrix::platform;
using namespace kestrix::platform::test;

namespace {

QCoro::Task<> writeForever(RecordStore& store) {
  Box<Note> box = co_await store.openBox<Note>(QStringLiteral("crash"));
  qint64 sequence = 0;
  for (const auto& [key, note] : box) {
    sequence = std::max(sequence, note.title.mid(5).toLongLong() + 1);
  }
  for (;; ++sequence) {
    co_await box.put(sequence % 8, sampleNote(int(sequence)));
    std::printf("%lld\n", static_cast<long long>(sequence));
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  RecordStore store;
  registerSampleAdapters(store);
  store.setCompactionThreshold(1024);  // compact often, so kills land inside compactions too
  try {
    store.init(QString::fromLocal8Bit(argv[1]));
    QCoro::waitFor(writeForever(store));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  return 1;
}
