#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/screen_unlock/photo_file_names.h"
#include "kestrix_core/screen_unlock/unlock_catcher_repo.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "platform/async/fake_clock.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/permissions/recording_permission_service.h"
#include "platform/storage/record_store.h"
#include "runner/test_registry.h"

namespace tst_unlock_catcher_repo {

using namespace kestrix::core;
using namespace kestrix::platform;

namespace {

int modeOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
  return int(status.st_mode & 0777);
}

AccountInfo accountOf(const QString& email) {
  AccountInfo account;
  account.emails = {email};
  return account;
}

QString repeated(char c, int times) { return QString(times, QLatin1Char(c)); }

QString base64Of(const QString& address) { return QString::fromLatin1(address.toUtf8().toBase64()); }

}  // namespace

class TestUnlockCatcherRepo : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_.emplace();
    clock_.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    store_.emplace(clock_);
    store_->init(dir_->filePath(QStringLiteral("support")));
    registerDashboardAdapters(*store_);
    accounts_.emplace();
    permissions_.emplace();
    repo_.emplace(openBoxNow<BaseDashboardSettings>(*store_, QStringLiteral("repos_settings_key")), documents(),
                  *accounts_, *permissions_, clock_);
  }
  void cleanup() {
    installCrashReporter(nullptr);
    repo_.reset();
    store_.reset();
  }

  // Folders are keyed by the standard Base64 of the first address ("empty" signed out); a
  // key's "/" nests, and photos of one account stay out of another's list.
  void foldersFollowTheSignedInAccount() {
    QCOMPARE(repo_->getUnlockImagesDirectory(), documents() + "/ZW1wdHk=/unlocked_images/");
    QCOMPARE(repo_->getReviewedImagesDirectory(), documents() + "/ZW1wdHk=/reviewed_images/");
    QCoro::waitFor(repo_->savePicture("signed out"));
    accounts_->accountInfo = accountOf(QStringLiteral("a?>~@x.io"));
    QCOMPARE(repo_->getUnlockImagesDirectory(), documents() + "/YT8+fkB4Lmlv/unlocked_images/");
    QVERIFY(QCoro::waitFor(repo_->getPictures()).isEmpty());
    accounts_->accountInfo = accountOf(QStringLiteral("??>@q.io"));
    QCOMPARE(repo_->getUnlockImagesDirectory(), documents() + "/Pz8+QHEuaW8=/unlocked_images/");
    QVERIFY(QDir(documents() + "/Pz8+QHEuaW8=").exists());
    accounts_->accountInfo = accountOf(QStringLiteral("???@q.io"));
    QCOMPARE(repo_->getUnlockImagesDirectory(), documents() + "/Pz8/QHEuaW8=/unlocked_images/");
    QCOMPARE(modeOf(documents() + "/Pz8/QHEuaW8=/unlocked_images"), 0700);
  }

  // Every address the e-mail check takes (up to 254 characters) gets one folder whose every
  // name fits a path: the Base64 key wherever it fits, nested at its "/" (photos stored
  // under it are found again), else "sha256-" and the address's digest. Photos are filed
  // and listed there.
  void everyAddressHasAFolderThatFits_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("keepsBase64");
    const QString domain190 = repeated('b', 60) + "." + repeated('c', 60) + ".com";
    QTest::newRow("189 characters") << repeated('a', 64) + "@" + repeated('b', 60) + "." + repeated('c', 59) + ".com" << true;
    QTest::newRow("190 characters") << repeated('a', 64) + "@" + domain190 << false;
    QTest::newRow("252 characters, nesting at its \"/\"")
        << repeated('a', 62) + "?a@" + repeated('b', 60) + "." + repeated('c', 60) + "." + repeated('d', 61) + ".com" << true;
    QTest::newRow("254 characters")
        << repeated('a', 64) + "@" + repeated('b', 60) + "." + repeated('c', 60) + "." + repeated('d', 63) + ".com" << false;
  }
  void everyAddressHasAFolderThatFits() {
    QFETCH(QString, address);
    QFETCH(bool, keepsBase64);
    QVERIFY(address.size() == 189 || address.size() == 190 || address.size() == 252 || address.size() == 254);
    const QString key = keepsBase64 ? base64Of(address)
                                    : "sha256-" + QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex();
    accounts_->accountInfo = accountOf(address);
    QCOMPARE(repo_->getUnlockImagesDirectory(), documents() + "/" + key + "/unlocked_images/");
    QCOMPARE(repo_->getReviewedImagesDirectory(), documents() + "/" + key + "/reviewed_images/");
    const QString photo = QCoro::waitFor(repo_->savePicture("jpeg bytes"));
    QCOMPARE(QCoro::waitFor(repo_->getPictures()), QStringList{photo});
    QCOMPARE(repo_->getScore(), 35.0);
  }

  // A folder that cannot be made fails no caller of the score or the facts and is no
  // verdict: the score is that of a catcher with nothing to show (never the finished one,
  // nor that of photos awaiting review), the numbers it cannot count are null, and the
  // failure is reported once, without the path that holds the encoded address.
  void aFolderThatCannotBeMadeIsNoVerdict_data() {
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<nlohmann::ordered_json>("facts");
    QTest::newRow("photos folder") << "unlocked_images"
                                   << nlohmann::ordered_json({{"totalImages", nullptr}, {"unreviewedImages", nullptr}});
    QTest::newRow("reviewed folder, one photo reviewed")
        << "reviewed_images" << nlohmann::ordered_json({{"totalImages", 1}, {"unreviewedImages", nullptr}});
  }
  void aFolderThatCannotBeMadeIsNoVerdict() {
    QFETCH(QString, blocked);
    QFETCH(nlohmann::ordered_json, facts);
    const auto crashes = std::make_shared<RecordingCrashReporter>();
    QCoro::waitFor(crashes->start({"dsn"}));
    installCrashReporter(crashes);
    accounts_->accountInfo = accountOf(QStringLiteral("someone@x.io"));
    const QString photo = QCoro::waitFor(repo_->savePicture("bytes"));
    repo_->markPictureAsReviewed(photo);
    QCOMPARE(repo_->getScore(), 100.0 - 0.037);
    const QString folder = documents() + "/" + base64Of("someone@x.io") + "/" + blocked;
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));

    QCOMPARE(repo_->getScore(), UnlockCatcherRepo::kNotLookedAtScore);
    QCOMPARE(repo_->getAdditionalChatData(), facts);
    QVERIFY(!repo_->hasUnreviewedPictures());
    QTRY_COMPARE(crashes->events().size(), 1);
    QVERIFY(crashes->events().first().event.message.contains(blocked));
    QVERIFY(!crashes->events().first().event.message.contains(base64Of("someone@x.io")));
  }

  // The score and facts through the photo's life: none, one awaiting review, reviewed.
  void scoreAndFactsFollowThePhotos() {
    QList<double> scores;
    repo_->listenScore(this, [&](double score) { scores << score; });
    QCOMPARE(repo_->getScore(), 65.0);
    QCOMPARE(repo_->getAdditionalChatData(), nlohmann::ordered_json({{"totalImages", 0}, {"unreviewedImages", 0}}));
    const QString photo = QCoro::waitFor(repo_->savePicture("jpeg bytes"));
    QCOMPARE(photo, repo_->getUnlockImagesDirectory() + "2024-03-05 14:07:09");
    QCOMPARE(modeOf(photo), 0600);
    QCOMPARE(repo_->getScore(), 35.0);
    QCOMPARE(repo_->getAdditionalChatData(), nlohmann::ordered_json({{"totalImages", 1}, {"unreviewedImages", 1}}));
    QVERIFY(repo_->hasUnreviewedPictures());
    QVERIFY(repo_->isPictureAwaitingReview(photo));
    repo_->markPictureAsReviewed(photo);
    repo_->markPictureAsReviewed(photo);
    QVERIFY(!repo_->isPictureAwaitingReview(photo));
    QCOMPARE(QDir(repo_->getReviewedImagesDirectory()).entryList(QDir::Files), QStringList{"2024-03-05 14:07:09"});
    QCOMPARE(repo_->getScore(), 100.0 - 0.037);
    QCOMPARE(repo_->getAdditionalChatData(), nlohmann::ordered_json({{"totalImages", 1}, {"unreviewedImages", 0}}));
    QCoreApplication::processEvents();
    QCOMPARE(scores, (QList<double>{35.0, 100.0 - 0.037, 100.0 - 0.037}));
  }

  // Newest first; a save in the same second replaces; only photo-named files with a real date
  // count, so a subfolder, a staging file left by an interrupted write or a name of a photo's
  // shape holding no real date is neither listed nor counted.
  void listsOnlyPhotosNewestFirst() {
    clock_.setNow(QDateTime(QDate(2024, 3, 4), QTime(23, 59, 59)));
    const QString older = QCoro::waitFor(repo_->savePicture("older"));
    clock_.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    QCoro::waitFor(repo_->savePicture("first"));
    const QString newer = QCoro::waitFor(repo_->savePicture("second"));
    const QString folder = repo_->getUnlockImagesDirectory();
    QVERIFY(QDir(folder).mkdir(QStringLiteral("2024-03-06 10:00:00")));
    QFile staging(folder + ".2024-03-06 11:00:00.XyZ123");
    QVERIFY(staging.open(QIODevice::WriteOnly));
    QFile noRealDate(folder + "2024-02-30 10:00:00");
    QVERIFY(noRealDate.open(QIODevice::WriteOnly));
    QCOMPARE(QCoro::waitFor(repo_->getPictures()), (QStringList{newer, older}));
    QFile stored(newer);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("second"));
    QCOMPARE(repo_->getAdditionalChatData().at("totalImages"), 2);
  }

  // A photo that cannot be written fails without its path (the path holds the address).
  void aFailedSaveNamesNoPath() {
    accounts_->accountInfo = accountOf(QStringLiteral("someone@x.io"));
    const QString folder = repo_->getUnlockImagesDirectory();
    QVERIFY(QDir(folder).rmdir(folder));
    QFile blocker(folder.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const std::exception_ptr failure = taskFailure(repo_->savePicture("bytes"));
    QVERIFY(failure);
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      QVERIFY(!QString::fromUtf8(error.what()).contains(QStringLiteral("c29tZW9uZUB4Lmlv")));
    }
  }

  void theCameraPermissionIsAsked() {
    QVERIFY(!QCoro::waitFor(repo_->isCameraPermissionGranted()));
    permissions_->setStatus(Permission::camera, PermissionStatus::granted);
    QVERIFY(QCoro::waitFor(repo_->isCameraPermissionGranted()));
    permissions_->setFailing(true);
    QVERIFY(!QCoro::waitFor(repo_->isCameraPermissionGranted()));
  }

  void onlyTimeStampsArePhotoNames() {
    QVERIFY(isPhotoFileName(QStringLiteral("2024-03-05 14:07:09")));
    QVERIFY(!isPhotoFileName(QStringLiteral(".2024-03-05 14:07:09.abc")));
    QVERIFY(!isPhotoFileName(QStringLiteral("2024-03-05T14:07:09")));
  }

 private:
  QString documents() const { return dir_->filePath(QStringLiteral("documents")); }

  FakeClock clock_;
  std::optional<QTemporaryDir> dir_;
  std::optional<RecordStore> store_;
  std::optional<FakeAccountRepository> accounts_;
  std::optional<RecordingPermissionService> permissions_;
  std::optional<UnlockCatcherRepo> repo_;
};

KESTRIX_CORE_TEST(TestUnlockCatcherRepo)

}  // namespace tst_unlock_catcher_repo

#include "tst_unlock_catcher_repo.moc"
