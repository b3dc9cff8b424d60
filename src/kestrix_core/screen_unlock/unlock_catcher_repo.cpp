#include "kestrix_core/screen_unlock/unlock_catcher_repo.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <system_error>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/screen_unlock/photo_file_names.h"
#include "kestrix_core/screen_unlock/unlock_catcher_log.h"
#include "platform/paths/private_directory.h"
#include "platform/paths/private_file.h"

namespace kestrix::core {
namespace {

const QString kPhotosFolder = QStringLiteral("unlocked_images");
const QString kReviewedFolder = QStringLiteral("reviewed_images");

}  // namespace

UnlockCatcherRepo::UnlockCatcherRepo(platform::Box<BaseDashboardSettings> settingsBox, QString documentsPath,
                                     AccountRepository& accounts, platform::PermissionService& permissions,
                                     platform::Clock& clock)
    : BaseDashboardRepo(std::move(settingsBox), clock),
      documentsPath_(std::move(documentsPath)),
      accounts_(accounts),
      permissions_(permissions) {}

QString UnlockCatcherRepo::accountFolder(const QString& leaf) const {
  const std::optional<AccountInfo> account = accounts_.getAccountInfo();
  const QString address = account && !account->emails.isEmpty() ? account->emails.first() : QStringLiteral("empty");
  const QString key = QString::fromLatin1(address.toUtf8().toBase64());
  const QString folder = documentsPath_ + QLatin1Char('/') + key + QLatin1Char('/') + leaf + QLatin1Char('/');
  platform::ensurePrivateDirectory(folder);
  return folder;
}

QString UnlockCatcherRepo::getUnlockImagesDirectory() const { return accountFolder(kPhotosFolder); }

QString UnlockCatcherRepo::getReviewedImagesDirectory() const { return accountFolder(kReviewedFolder); }

QStringList UnlockCatcherRepo::photoNames(const QString& folder) const {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::Reversed);
  names.erase(std::remove_if(names.begin(), names.end(),
                             [this](const QString& name) { return !isPhotoFileName(name) || !hasRealDate(name); }),
              names.end());
  return names;
}

bool UnlockCatcherRepo::hasRealDate(const QString& name) const {
  if (photoSavedAt(name)) return true;
  if (!unreadableNames_.contains(name)) {
    unreadableNames_.insert(name);
    qCWarning(lcUnlockCatcher).noquote() << "Skipping a photo whose name holds no real date:" << name;
    captureException(std::make_exception_ptr(FormatException(QStringLiteral("A photo's name holds no real date: ") + name)));
  }
  return false;
}

qsizetype UnlockCatcherRepo::photoCount(const QString& folder) const { return photoNames(folder).size(); }

QCoro::Task<QString> UnlockCatcherRepo::savePicture(QByteArray bytes) {
  const QString name = photoFileName(clock().now());
  try {
    const QString path = getUnlockImagesDirectory() + name;
    platform::writePrivateFile(path, bytes);
    updateScore();
    co_return path;
  } catch (const std::system_error& error) {
    // The error's own text names the path, which holds the encoded address.
    qCDebug(lcUnlockCatcher).noquote() << "Error saving picture:" << name << QString::fromStdString(error.code().message());
    throw std::system_error(error.code(), "Cannot save the picture " + name.toStdString());
  }
}

QCoro::Task<QStringList> UnlockCatcherRepo::getPictures() const {
  const QString folder = getUnlockImagesDirectory();
  QStringList paths;
  for (const QString& name : photoNames(folder)) paths << folder + name;
  co_return paths;
}

QString UnlockCatcherRepo::getReviewedFilePath(const QString& photoPath) {
  return QString(photoPath).replace(kPhotosFolder, kReviewedFolder);
}

void UnlockCatcherRepo::markPictureAsReviewed(const QString& photoPath) {
  const QString name = QFileInfo(photoPath).fileName();
  try {
    const QString marker = getReviewedFilePath(photoPath);
    platform::ensurePrivateDirectory(QFileInfo(marker).absolutePath());
    if (!QFileInfo::exists(marker)) platform::writePrivateFile(marker, {});
    // The score looks the photos folder up again, which can fail as well.
    updateScore();
  } catch (const std::system_error& error) {
    qCDebug(lcUnlockCatcher).noquote() << "Error marking picture as reviewed:" << name
                                       << QString::fromStdString(error.code().message());
  }
}

bool UnlockCatcherRepo::isPictureAwaitingReview(const QString& photoPath) const {
  return !QFileInfo::exists(getReviewedFilePath(photoPath));
}

bool UnlockCatcherRepo::hasUnreviewedPictures() const { return photosAwaitReview(std::nullopt); }

bool UnlockCatcherRepo::photosAwaitReview(std::optional<qsizetype> photos) const {
  try {
    const qsizetype total = photos ? *photos : photoCount(getUnlockImagesDirectory());
    return total != photoCount(getReviewedImagesDirectory());
  } catch (const std::system_error& error) {
    qCDebug(lcUnlockCatcher).noquote() << "Error checking if there are unreviewed pictures:"
                                       << QString::fromStdString(error.code().message());
    return false;
  }
}

double UnlockCatcherRepo::getScore() const {
  const qsizetype photos = photoCount(getUnlockImagesDirectory());
  if (photos == 0) return kNoPhotosScore;
  if (photosAwaitReview(photos)) return kPhotosAwaitReviewScore;
  return getFinishedScore();
}

nlohmann::ordered_json UnlockCatcherRepo::getAdditionalChatData() const {
  const qsizetype total = photoCount(getUnlockImagesDirectory());
  const qsizetype reviewed = photoCount(getReviewedImagesDirectory());
  return {{"totalImages", total}, {"unreviewedImages", total - reviewed}};
}

QCoro::Task<bool> UnlockCatcherRepo::isCameraPermissionGranted() {
  try {
    const platform::PermissionStatus status = co_await permissions_.status(platform::Permission::camera);
    co_return status == platform::PermissionStatus::granted;
  } catch (...) {
    co_return false;
  }
}

}  // namespace kestrix::core
