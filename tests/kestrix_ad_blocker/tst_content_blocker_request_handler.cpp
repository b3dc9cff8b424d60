/*
 * Tests how ContentBlockerRequestHandler picks the rules it hands over. It can use the shared file
 * in the app group container or the bundle's fallback list, and otherwise cancels.
 * RecordingContext stands in for the real Linux context and only records how each request ended.
 * LogCapture gathers the lines logged in the extension's category while it is alive. init and
 * cleanup give every test function and data row new host-data and bundle directories inside one
 * temporary directory. The last tests drive the real LinuxExtensionContext against a QBuffer and
 * check that groupContainerPath accepts only a single path component.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "kestrix_ad_blocker/content_blocker_request_handler.h"
#include "kestrix_ad_blocker/linux_extension_context.h"
#include "runner/test_registry.h"

namespace tst_content_blocker_request_handler {

using namespace kestrix::ad_blocker;

namespace {

// Passed both to the handler and to groupContainerPath, so container_ is the directory the handler
// is expected to search.
const QString group = QStringLiteral("group.test.kestrix");
const QString domain =
    QStringLiteral("Kestrix_Ad_Blocker.ContentBlockerRequestHandler.HandlerError");
const QString noRulesLine =
    QStringLiteral("AdBlocker extension: no rules found (app group or bundle)");
// Followed by the shared file's local URL, as assembled in handlesRequest.
const QString cantInitPrefix =
    QStringLiteral("AdBlocker extension: can't init item provider with ");
const QString successLine = QStringLiteral("AdBlocker extension: success");
const QByteArray fallbackRules =
    R"([{"trigger":{"url-filter":"fallback"},"action":{"type":"block"}}])";

// Collects the extension's log lines while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The handler that was installed before is saved so the destructor can put it back. The list
    // is cleared after installing because it is static and would still hold lines from an earlier
    // capture.
    previous = qInstallMessageHandler(&LogCapture::handle);
    lines().clear();
  }
  ~LogCapture() { qInstallMessageHandler(previous); }
  // A function-local static, because handle is a plain function pointer with no object and can
  // only reach shared storage.
  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Messages from any other category are dropped and are not passed on to the previous handler.
    if (QLatin1String(context.category) == QLatin1String("kestrix.ad_blocker.extension"))
      lines().append(message);
  }
  QtMessageHandler previous = nullptr;
};

// The Linux context with the end of the request recorded instead of written out.
class RecordingContext : public LinuxExtensionContext {
 public:
  using LinuxExtensionContext::LinuxExtensionContext;

  // ends counts both overrides, so a test can check that exactly one of them ran, once. The
  // completion is stored without being called, so the test decides when it runs and with which
  // flag.
  void completeRequest(const QList<ExtensionItem>& items, Completion completion) override {
    ++ends;
    completedItems = items;
    pendingCompletion = std::move(completion);
  }
  void cancelRequest(const ExtensionError& error) override {
    ++ends;
    cancelledWith = error;
  }

  int ends = 0;
  std::optional<QList<ExtensionItem>> completedItems;
  Completion pendingCompletion;
  std::optional<ExtensionError> cancelledWith;
};

void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(contents), contents.size());
}

}  // namespace

class TstContentBlockerRequestHandler : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    // Directives a logger might interpret sit in every path on purpose.
    hostData_ = dir_.filePath(QStringLiteral("host data %s%n%1"));
    bundle_ = dir_.filePath(QStringLiteral("bundle"));
    QVERIFY(QDir().mkpath(bundle_));
    // init does not create the container itself; each data row decides whether it exists.
    container_ = LinuxExtensionContext::groupContainerPath(hostData_, group);
  }
  // QDir::removeRecursively returns true when the directory is already gone, so rows that never
  // created hostData_ still pass cleanup.
  void cleanup() {
    QVERIFY(QDir(hostData_).removeRecursively());
    QVERIFY(QDir(bundle_).removeRecursively());
  }

  void handlesRequest_data() {
    QTest::addColumn<bool>("container");
    QTest::addColumn<QString>("shared");  // "absent", "directory" or "file"
    QTest::addColumn<QByteArray>("sharedContents");
    QTest::addColumn<bool>("fallback");
    // errorCode is only read when handedOver is empty; the handed-over rows carry -1.
    QTest::addColumn<QString>("handedOver");  // "shared", "fallback" or "" when cancelled
    QTest::addColumn<int>("errorCode");

    const QByteArray rules = R"([{"trigger":{"url-filter":"shared"},"action":{"type":"block"}}])";
    QTest::newRow("shared file wins over the fallback")
        << true << "file" << rules << true << "shared" << -1;
    QTest::newRow("shared file without a fallback")
        << true << "file" << rules << false << "shared" << -1;
    QTest::newRow("container without the file")
        << true << "absent" << QByteArray() << true << "fallback" << -1;
    QTest::newRow("no container") << false << "absent" << QByteArray() << true << "fallback" << -1;
    // The handler does not inspect the contents. An empty or non-JSON shared file is still handed
    // over as it is, and the fallback is not used.
    QTest::newRow("empty shared file is handed over")
        << true << "file" << QByteArray("") << true << "shared" << -1;
    QTest::newRow("invalid rules are handed over")
        << true << "file" << QByteArray("not json {") << true << "shared" << -1;
    QTest::newRow("neither, container present")
        << true << "absent" << QByteArray() << false << "" << 0;
    QTest::newRow("neither, no container") << false << "absent" << QByteArray() << false << "" << 0;
    // A directory at the shared path exists but cannot be read as a file. The handler cancels with
    // code 1 instead of falling back, even though a fallback list is present.
    QTest::newRow("unreadable shared file, no fallback used")
        << true << "directory" << QByteArray() << true << "" << 1;
  }
  void handlesRequest() {
    QFETCH(bool, container);
    QFETCH(QString, shared);
    QFETCH(QByteArray, sharedContents);
    QFETCH(bool, fallback);
    QFETCH(QString, handedOver);
    QFETCH(int, errorCode);

    const QString sharedPath = container_ + QStringLiteral("/adBlockList.json");
    if (container) QVERIFY(QDir().mkpath(container_));
    if (shared == QLatin1String("file"))
      writeFile(sharedPath, sharedContents);
    else if (shared == QLatin1String("directory"))
      QVERIFY(QDir().mkpath(sharedPath));
    if (fallback) writeFile(bundle_ + QStringLiteral("/blockerList.json"), fallbackRules);

    LogCapture log;
    // The buffer is never opened; RecordingContext overrides both ways a request can end, so
    // nothing is written to it.
    QBuffer unused;
    RecordingContext context(hostData_, bundle_, unused);
    // The handler is a temporary, and the checks follow right away, so beginRequest must end the
    // request before it returns.
    ContentBlockerRequestHandler(group).beginRequest(context);

    QCOMPARE(context.ends, 1);
    if (handedOver.isEmpty()) {
      QVERIFY(!context.completedItems);
      QCOMPARE(context.cancelledWith, (ExtensionError{domain, errorCode}));
      // For example, the unreadable row expects cantInitPrefix followed by the file URL of
      // container_/adBlockList.json, while both "neither" rows expect noRulesLine.
      const QString line = errorCode == 0
                               ? noRulesLine
                               : cantInitPrefix + QUrl::fromLocalFile(sharedPath).toString();
      QCOMPARE(LogCapture::lines(), QStringList{line});
      return;
    }

    QVERIFY(!context.cancelledWith);
    QVERIFY(context.completedItems);
    QCOMPARE(context.completedItems->size(), 1);
    // Exactly one item with exactly one attachment, whose location and bytes show which file was
    // chosen.
    const QList<ItemProvider>& attachments = context.completedItems->first().attachments;
    QCOMPARE(attachments.size(), 1);
    const bool fromShared = handedOver == QLatin1String("shared");
    QCOMPARE(attachments.first().location(),
             QUrl::fromLocalFile(fromShared ? sharedPath
                                            : bundle_ + QStringLiteral("/blockerList.json")));
    QCOMPARE(attachments.first().contents(), fromShared ? sharedContents : fallbackRules);
    // Nothing is logged on completion yet, because the success line waits until the stored
    // completion runs.
    QVERIFY(LogCapture::lines().isEmpty());
  }

  // The success line means the browser took the items, so it waits for the completion.
  void logsSuccessWhenCompletionRuns_data() {
    QTest::addColumn<bool>("expired");
    QTest::newRow("taken") << false;
    QTest::newRow("expired") << true;
  }
  void logsSuccessWhenCompletionRuns() {
    QFETCH(bool, expired);
    writeFile(bundle_ + QStringLiteral("/blockerList.json"), fallbackRules);
    LogCapture log;
    QBuffer unused;
    RecordingContext context(hostData_, bundle_, unused);
    ContentBlockerRequestHandler(group).beginRequest(context);
    QVERIFY(LogCapture::lines().isEmpty());
    QVERIFY(context.pendingCompletion);
    // Both the true and the false flag must produce the success line, so the flag does not change
    // what is logged.
    context.pendingCompletion(expired);
    QCOMPARE(LogCapture::lines(), QStringList{successLine});
  }

  // With the real context, the attachment's bytes go to the output device before completion, and
  // the outcome is then completed.
  void linuxContextWritesRulesBeforeCompletion() {
    writeFile(bundle_ + QStringLiteral("/blockerList.json"), fallbackRules);
    LogCapture log;
    QBuffer output;
    QVERIFY(output.open(QIODevice::WriteOnly));
    LinuxExtensionContext context(hostData_, bundle_, output);
    ContentBlockerRequestHandler(group).beginRequest(context);
    QCOMPARE(context.outcome(), LinuxExtensionContext::Outcome::completed);
    // The output holds exactly the fallback bytes, with nothing added before or after them.
    QCOMPARE(output.data(), fallbackRules);
    QCOMPARE(LogCapture::lines(), QStringList{successLine});
  }

  void linuxContextReportsUnwritableOutput() {
    writeFile(bundle_ + QStringLiteral("/blockerList.json"), fallbackRules);
    LogCapture log;
    // Never opened, so writing to it fails. The outcome must be deliveryFailed and no success line
    // may be logged.
    QBuffer closed;
    LinuxExtensionContext context(hostData_, bundle_, closed);
    ContentBlockerRequestHandler(group).beginRequest(context);
    QCOMPARE(context.outcome(), LinuxExtensionContext::Outcome::deliveryFailed);
    QVERIFY(LogCapture::lines().isEmpty());
  }

  // Rows show the container path as the base plus "/group-containers/" plus the identifier. An
  // empty identifier, ".", "..", or any identifier containing "/" gives an empty path.
  void groupContainerPathIsOneComponent_data() {
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "group.a.b"
                           << "/data/group-containers/group.a.b";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("climbs out") << "../../etc"
                                << "";
    QTest::newRow("nested") << "a/b"
                            << "";
  }
  void groupContainerPathIsOneComponent() {
    QFETCH(QString, identifier);
    QFETCH(QString, path);
    QCOMPARE(LinuxExtensionContext::groupContainerPath(QStringLiteral("/data"), identifier), path);
  }

 private:
  // A member, so every test function shares one temporary directory; the per-test subdirectories
  // are reset by init and cleanup.
  QTemporaryDir dir_;
  QString hostData_;
  QString bundle_;
  QString container_;
};

KESTRIX_CORE_TEST(TstContentBlockerRequestHandler)

}  // namespace tst_content_blocker_request_handler

#include "tst_content_blocker_request_handler.moc"
