/*
 * Keeps the unlock catcher's photos as plain files in a folder per account under the documents
 * directory. It marks each reviewed photo with an empty file of the same name in a sibling folder.
 * accountFolder rebuilds and creates that folder on every call from the current account's first
 * e-mail address. photoNames filters the listing, and the resulting counts feed getScore,
 * hasUnreviewedPictures and the chat data. photoCountIn turns a folder that cannot be made into an
 * empty count, and two mutable sets make sure each failing folder and each undated name is
 * reported once. Saving and marking write first, then call updateScore so the score sees the new
 * file.
 */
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
#include "platform/paths/file_name_component.h"
#include "platform/paths/private_directory.h"
#include "platform/paths/private_file.h"

namespace kestrix::core {
namespace {

// Leaf of the photo folder; getReviewedFilePath also finds a marker's path by swapping this text
// inside a photo path.
const QString kPhotosFolder = QStringLiteral("unlocked_images");
// Leaf of the marker folder, a sibling of the photo folder under the same account key.
const QString kReviewedFolder = QStringLiteral("reviewed_images");

// The account's folder under the documents directory: the standard Base64 of the address
// wherever every name in it fits (a "/" in it nests one level deeper; stored photos are
// found under it), else a name from the address's digest, which always fits.
QString accountFolderKey(const QString& address) {
  // Base64 of the address's UTF-8 bytes; its alphabet includes '/', so the key may span more than
  // one path component.
  const QString base64 = QString::fromLatin1(address.toUtf8().toBase64());
  // Splitting on '/' yields each component the key would create; SkipEmptyParts drops the empty
  // pieces left by a leading or doubled '/'.
  const QStringList names = base64.split(u'/', Qt::SkipEmptyParts);
  const bool fits = std::all_of(names.begin(), names.end(),
                                [](const QString& name) { return platform::isFileNameComponent(name); });
  // A single component that fails the check switches the whole key to the digest name, so one
  // address always maps to one folder.
  return fits ? base64 : platform::digestFileNameComponent(address);
}

}  // namespace

UnlockCatcherRepo::UnlockCatcherRepo(platform::Box<BaseDashboardSettings> settingsBox, QString documentsPath,
                                     AccountRepository& accounts, platform::PermissionService& permissions,
                                     platform::Clock& clock)
    : BaseDashboardRepo(std::move(settingsBox), clock),
      documentsPath_(std::move(documentsPath)),
      accounts_(accounts),
      permissions_(permissions) {}

// Called on every lookup rather than cached, so a change of signed-in account takes effect on the
// next call; the result ends in '/' so callers append a file name directly.
QString UnlockCatcherRepo::accountFolder(const QString& leaf) const {
  const std::optional<AccountInfo> account = accounts_.getAccountInfo();
  // With no account, or an account with no address, every lookup shares the key of the text
  // "empty".
  const QString address = account && !account->emails.isEmpty() ? account->emails.first() : QStringLiteral("empty");
  const QString folder =
      documentsPath_ + QLatin1Char('/') + accountFolderKey(address) + QLatin1Char('/') + leaf + QLatin1Char('/');
  // The rethrown error keeps the original error code but carries only the leaf, so callers and
  // logs never see the encoded address.
  try {
    platform::ensurePrivateDirectory(folder);
  } catch (const std::system_error& error) {
    // The error's own text names the path, which holds the encoded address.
    throw std::system_error(error.code(), "Cannot make the unlock catcher's folder " + leaf.toStdString());
  }
  return folder;
}

// Returns nullopt rather than throwing, so the score and chat-data paths never fail on a missing
// folder.
std::optional<qsizetype> UnlockCatcherRepo::photoCountIn(const QString& leaf) const {
  try {
    const qsizetype count = photoCount(accountFolder(leaf));
    // Clearing the leaf after a success re-arms reporting; e.g. fail, fail, succeed, fail reports
    // twice.
    unmadeFolders_.remove(leaf);
    return count;
  } catch (const std::system_error& error) {
    // Only the first failure in a run of failures is logged and captured; later ones just return
    // nullopt.
    if (!unmadeFolders_.contains(leaf)) {
      unmadeFolders_.insert(leaf);
      qCWarning(lcUnlockCatcher).noquote() << "Cannot look at the photos:" << QString::fromUtf8(error.what());
      captureException(std::current_exception());
    }
    return std::nullopt;
  }
}

QString UnlockCatcherRepo::getUnlockImagesDirectory() const { return accountFolder(kPhotosFolder); }

QString UnlockCatcherRepo::getReviewedImagesDirectory() const { return accountFolder(kReviewedFolder); }

QStringList UnlockCatcherRepo::photoNames(const QString& folder) const {
  // Hidden and System are included so that every file in the folder is considered; reverse name
  // order gives newest first because photoFileName builds names from the save time.
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::Reversed);
  // Short-circuit means hasRealDate, and its reporting, runs only for names already shaped like a
  // photo.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [this](const QString& name) { return !isPhotoFileName(name) || !hasRealDate(name); }),
              names.end());
  return names;
}

// photoSavedAt parses the date from the name; a name that fails is skipped from every listing and
// count.
bool UnlockCatcherRepo::hasRealDate(const QString& name) const {
  if (photoSavedAt(name)) return true;
  // unreadableNames_ is never cleared, so each bad name is reported once for the life of the
  // repository.
  if (!unreadableNames_.contains(name)) {
    unreadableNames_.insert(name);
    qCWarning(lcUnlockCatcher).noquote() << "Skipping a photo whose name holds no real date:" << name;
    captureException(std::make_exception_ptr(FormatException(QStringLiteral("A photo's name holds no real date: ") + name)));
  }
  return false;
}

// Counts only filtered photo names, so stray files in either folder do not change the photo and
// marker comparison.
qsizetype UnlockCatcherRepo::photoCount(const QString& folder) const { return photoNames(folder).size(); }

QCoro::Task<QString> UnlockCatcherRepo::savePicture(QByteArray bytes) {
  // The name is taken before the try so the catch can still log it when the folder lookup itself
  // fails.
  const QString name = photoFileName(clock().now());
  try {
    const QString path = getUnlockImagesDirectory() + name;
    platform::writePrivateFile(path, bytes);
    // Runs only after the write succeeds, so listeners see a count that includes the new photo.
    updateScore();
    co_return path;
  } catch (const std::system_error& error) {
    // The error's own text names the path, which holds the encoded address.
    qCDebug(lcUnlockCatcher).noquote() << "Error saving picture:" << name << QString::fromStdString(error.code().message());
    // Re-wrapping keeps the error code but drops the path; folder failures arriving here already
    // carry no path and are wrapped again with the file name.
    throw std::system_error(error.code(), "Cannot save the picture " + name.toStdString());
  }
}

QCoro::Task<QStringList> UnlockCatcherRepo::getPictures() const {
  // A folder that cannot be made makes the task fail, because this path does not go through
  // photoCountIn.
  const QString folder = getUnlockImagesDirectory();
  QStringList paths;
  for (const QString& name : photoNames(folder)) paths << folder + name;
  co_return paths;
}

QString UnlockCatcherRepo::getReviewedFilePath(const QString& photoPath) {
  // Works on a copy because replace mutates in place; every occurrence is swapped, e.g.
  // ".../unlocked_images/N" becomes ".../reviewed_images/N".
  return QString(photoPath).replace(kPhotosFolder, kReviewedFolder);
}

void UnlockCatcherRepo::markPictureAsReviewed(const QString& photoPath) {
  // Only the file name is kept for logging, so the path with the encoded address stays out of the
  // log.
  const QString name = QFileInfo(photoPath).fileName();
  try {
    const QString marker = getReviewedFilePath(photoPath);
    // The marker's folder is taken from the marker path itself, so marking works for any photo
    // path passed in.
    platform::ensurePrivateDirectory(QFileInfo(marker).absolutePath());
    // An existing marker is left alone, so marking twice creates no second file and the marker
    // count does not change.
    if (!QFileInfo::exists(marker)) platform::writePrivateFile(marker, {});
    // The score looks the photos folder up again, which can fail as well.
    updateScore();
  } catch (const std::system_error& error) {
    // Errors are logged at debug level and swallowed; the caller cannot tell that the marker was
    // not made.
    qCDebug(lcUnlockCatcher).noquote() << "Error marking picture as reviewed:" << name
                                       << QString::fromStdString(error.code().message());
  }
}

bool UnlockCatcherRepo::isPictureAwaitingReview(const QString& photoPath) const {
  return !QFileInfo::exists(getReviewedFilePath(photoPath));
}

// Both counts are always requested, so both folders are looked up (and reported) even when the
// first lookup fails.
bool UnlockCatcherRepo::hasUnreviewedPictures() const {
  const std::optional<qsizetype> photos = photoCountIn(kPhotosFolder);
  const std::optional<qsizetype> reviewed = photoCountIn(kReviewedFolder);
  // Example: 3 photos and 2 markers give true; a failed lookup on either side gives false.
  return photos && reviewed && *photos != *reviewed;
}

// Photos are counted first: with none, the marker folder is not looked at and the no-photos score
// is returned.
double UnlockCatcherRepo::getScore() const {
  const std::optional<qsizetype> photos = photoCountIn(kPhotosFolder);
  if (!photos) return kNotLookedAtScore;
  if (*photos == 0) return kNoPhotosScore;
  const std::optional<qsizetype> reviewed = photoCountIn(kReviewedFolder);
  if (!reviewed) return kNotLookedAtScore;
  // Example: 4 photos with 4 markers give the finished score, 4 with 3 give
  // kPhotosAwaitReviewScore.
  return *photos != *reviewed ? kPhotosAwaitReviewScore : getFinishedScore();
}

nlohmann::ordered_json UnlockCatcherRepo::getAdditionalChatData() const {
  const std::optional<qsizetype> total = photoCountIn(kPhotosFolder);
  const std::optional<qsizetype> reviewed = photoCountIn(kReviewedFolder);
  // Both keys are always present, in this order, because ordered_json keeps insertion order; each
  // stays null until its count is known.
  nlohmann::ordered_json facts{{"totalImages", nullptr}, {"unreviewedImages", nullptr}};
  if (total) facts["totalImages"] = *total;
  // Example: 5 photos and 2 markers give 3; if either count is missing, the value stays null.
  if (total && reviewed) facts["unreviewedImages"] = *total - *reviewed;
  return facts;
}

// Any exception from the permission service, of any type, becomes false, so the caller never sees
// a failure.
QCoro::Task<bool> UnlockCatcherRepo::isCameraPermissionGranted() {
  try {
    const platform::PermissionStatus status = co_await permissions_.status(platform::Permission::camera);
    co_return status == platform::PermissionStatus::granted;
  } catch (...) {
    co_return false;
  }
}

}  // namespace kestrix::core
