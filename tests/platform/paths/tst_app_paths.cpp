/*
 * Tests that AppPaths creates its data root and three distinct subdirectories with owner-only mode
 * 0700, and that it tightens looser modes on an existing tree without losing the files inside. It
 * also checks that AppPaths throws std::system_error instead of following a symlink that stands
 * where a directory goes. writePrivateFile and appendToPrivateFile are checked for mode 0600, for
 * replacing content with no leftover file, and for leaving a file as it was when an append fails.
 * Each test works in its own temporary directory, and a root from AppPaths::temporary() exists as
 * long as any copy of it lives.
 */
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <system_error>

#include "platform/paths/app_paths.h"
#include "platform/paths/private_file.h"
#include "platform/support/file_size_limit.h"
#include "platform/support/permissive_umask.h"
#include "runner/test_registry.h"

namespace tst_app_paths {

using namespace kestrix::platform;
using kestrix::testing::FileSizeLimit;
using kestrix::testing::PermissiveUmask;

namespace {

mode_t modeOf(const QString& path) { return kestrix::testing::PermissiveUmask::modeOf(path); }

// An unreadable or missing file reads as an empty array, so it compares equal to an empty file.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY only returns from this helper on failure, so the calling test records the failure but
// runs on.
void setMode(const QString& path, mode_t mode) {
  QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

}  // namespace

class TestAppPaths : public QObject {
  Q_OBJECT

 private slots:
  void createsPrivateDirectoriesUnderNewRoot() {
    // Held for the whole test, so the 0700 modes below are checked under this umask.
    PermissiveUmask umask;
    QTemporaryDir parent;
    // The root sits two levels below a fresh directory, so AppPaths must create the intermediate
    // "data" directory as well.
    const QString root = parent.path() + "/data/kestrix";

    const AppPaths paths(root);

    QCOMPARE(paths.dataRoot(), root);
    QCOMPARE(modeOf(root), mode_t(0700));
    QCOMPARE(modeOf(paths.applicationSupportDir()), mode_t(0700));
    QCOMPARE(modeOf(paths.documentsDir()), mode_t(0700));
    QCOMPARE(modeOf(paths.cachesDir()), mode_t(0700));
    // The set holds 3 only if the three directories are all different paths.
    QCOMPARE(QSet<QString>({paths.applicationSupportDir(), paths.documentsDir(), paths.cachesDir()}).size(), 3);
    QVERIFY(paths.applicationSupportDir().startsWith(root + "/"));
    QVERIFY(paths.documentsDir().startsWith(root + "/"));
    QVERIFY(paths.cachesDir().startsWith(root + "/"));
  }

  void tightensLooseDirectoriesAndKeepsContent() {
    QTemporaryDir root;
    const AppPaths first(root.path());
    // A second AppPaths on the same root must bring these loosened modes back to 0700.
    setMode(first.applicationSupportDir(), 0755);
    setMode(first.documentsDir(), 0777);
    setMode(first.cachesDir(), 0755);
    // A file written before the second construction shows that tightening the modes does not clear
    // the directory.
    writePrivateFile(first.documentsDir() + "/kept.json", "{}");

    const AppPaths second(root.path());

    QCOMPARE(modeOf(second.applicationSupportDir()), mode_t(0700));
    QCOMPARE(modeOf(second.documentsDir()), mode_t(0700));
    QCOMPARE(modeOf(second.cachesDir()), mode_t(0700));
    QVERIFY(QFile::exists(second.documentsDir() + "/kept.json"));
  }

  void refusesSymlinkInPlaceOfDirectory() {
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), root.path() + "/documents"));
    // The target is left at 0755, so any chmod made through the link would change this mode.
    setMode(elsewhere.path(), 0755);

    QVERIFY_THROWS_EXCEPTION(std::system_error, AppPaths{root.path()});
    QCOMPARE(modeOf(elsewhere.path()), mode_t(0755));  // not touched through the link
  }

  void writesPrivateFilesAndReplacesLooseOnes() {
    PermissiveUmask umask;
    const AppPaths paths = AppPaths::temporary();
    const QString file = paths.documentsDir() + "/analytics-flutter-context.json";
    QFile loose(file);
    QVERIFY(loose.open(QIODevice::WriteOnly));
    loose.write("old content that is longer");
    loose.close();
    // The old file is 26 bytes at mode 0644, so the check below shows the mode tightened to 0600
    // and nothing of the old tail left after "new".
    setMode(file, 0644);

    writePrivateFile(file, "new");

    QCOMPARE(modeOf(file), mode_t(0600));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new"));
    // QDir::Hidden is included so that a dot-named temporary would also appear in the list.
    QCOMPARE(QDir(paths.documentsDir()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"analytics-flutter-context.json"});  // no temporary left over
  }

  void writingIntoMissingDirectoryThrows() {
    const AppPaths paths = AppPaths::temporary();
    // The missing subdirectory is not created on the way, so the write fails.
    QVERIFY_THROWS_EXCEPTION(std::system_error,
                             writePrivateFile(paths.documentsDir() + "/missing/file", "x"));
  }

  // A full disk met part-way through a line would leave a piece that the next line continues.
  void anAppendThatFailsLeavesNothingOfItself_data() {
    QTest::addColumn<int>("room");  // bytes the disk still takes
    QTest::newRow("cut short inside the line") << 7;
    QTest::newRow("no room at all") << 0;
  }

  void anAppendThatFailsLeavesNothingOfItself() {
    QFETCH(int, room);
    const AppPaths paths = AppPaths::temporary();
    const QString file = paths.applicationSupportDir() + "/calls.jsonl";
    // The first line is 17 bytes, so "before" is 17 bytes long.
    appendToPrivateFile(file, "{\"call\":\"first\"}\n");
    const QByteArray before = contentOf(file);
    {
      // The limit is 17 plus room. With room 7, only 7 of the second line's 18 bytes fit. The
      // block ends the limit before the third append.
      FileSizeLimit limit(rlim_t(before.size() + room));
      QVERIFY_THROWS_EXCEPTION(std::system_error,
                               appendToPrivateFile(file, "{\"call\":\"second\"}\n"));
    }
    // No part of the failed line may remain, or the third line below would be appended onto it.
    QCOMPARE(contentOf(file), before);

    appendToPrivateFile(file, "{\"call\":\"third\"}\n");
    QCOMPARE(contentOf(file), before + "{\"call\":\"third\"}\n");
  }

  void temporaryRootLivesWhileCopiesDo() {
    QString root;
    {
      const AppPaths original = AppPaths::temporary();
      root = original.dataRoot();
      {
        const AppPaths copy = original;
        // The copy shares the original's temporary root.
        QVERIFY(QDir(copy.applicationSupportDir()).exists());
      }
      QVERIFY(QDir(original.documentsDir()).exists());
    }
    // The root is removed only after the last holder, here the original, is gone.
    QVERIFY(!QDir(root).exists());
  }
};

KESTRIX_CORE_TEST(TestAppPaths)

}  // namespace tst_app_paths

#include "tst_app_paths.moc"
