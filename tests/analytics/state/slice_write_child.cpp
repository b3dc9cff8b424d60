// Writes the user slice file over and over, printing each sequence number once its write has
// returned, until it is killed. Arguments: the documents directory and the first sequence.
#include <QCoreApplication>
#include <QTextStream>

#include "analytics/state/store_impl.h"
#include "analytics/state/user_info.h"
#include "slice_write_sample.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  kestrix::analytics::StoreImpl store(QString::fromLocal8Bit(argv[1]));
  QTextStream out(stdout);
  for (qint64 sequence = QByteArray(argv[2]).toLongLong();; ++sequence) {
    // The file task completes within the call; nothing is left for the event loop.
    store.setPersisted(QStringLiteral("userInfo"),
                       kestrix::analytics::test::sliceWriteSample(sequence).toJson());
    out << sequence << '\n';
    out.flush();
  }
}
