#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "platform/permissions/permission_service.h"

namespace kestrix::core {

class AccountRepository;

// The unlock catcher's repository: the photos it took, as plain files named by their time in
// a folder per signed-in account under the documents directory, and which of them the user
// has looked at (an empty marker of the same name in a sibling folder). The account's folder
// key is the standard Base64 of its first e-mail address ("empty" when nobody is signed in)
// where every name in it fits a path, else "sha256-" and the hexadecimal digest of the
// address; it is computed afresh on every call, so another account sees only its own photos.
// Folders are private (0700) and photos 0600; only files named like photos, with a real
// date, are listed or counted.
class UnlockCatcherRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  static constexpr double kNoPhotosScore = 65.0;
  static constexpr double kPhotosAwaitReviewScore = 35.0;
  // While a folder cannot be made, the photos are not known: neither the finished score nor
  // that of photos awaiting review, but that of a catcher with nothing to show.
  static constexpr double kNotLookedAtScore = kNoPhotosScore;

  // `documentsPath` is the App's documents directory; the repositories must outlive this one.
  UnlockCatcherRepo(platform::Box<BaseDashboardSettings> settingsBox, QString documentsPath,
                    AccountRepository& accounts, platform::PermissionService& permissions,
                    platform::Clock& clock = platform::Clock::system());

  FeatureType featureType() const override { return FeatureType::unlockCatcher; }
  // 65 while the account has no photo, 35 while photos await review, else the finished
  // score; kNotLookedAtScore while a folder cannot be made. Never throws.
  double getScore() const override;
  // {"totalImages": photos, "unreviewedImages": photos minus review markers}; a number that
  // cannot be counted because a folder cannot be made is null. Never throws.
  nlohmann::ordered_json getAdditionalChatData() const override;

  // The account's photo and marker folders, each ending in a slash; created when missing.
  // Throw std::system_error, whose text names no path, when a folder cannot be made.
  QString getUnlockImagesDirectory() const;
  QString getReviewedImagesDirectory() const;

  // Writes the picture as a photo named by the current local time (a photo of the same
  // second is replaced), announces the score and answers the photo's path. A failure is
  // logged and thrown without the path.
  QCoro::Task<QString> savePicture(QByteArray bytes);
  // The account's photos, newest first; fails as the folder lookup does.
  QCoro::Task<QStringList> getPictures() const;
  // The marker's path: the photo's with "unlocked_images" replaced by "reviewed_images".
  static QString getReviewedFilePath(const QString& photoPath);
  // Creates the photo's marker (its folder too), then announces the score; a failure of
  // either is logged, never thrown.
  void markPictureAsReviewed(const QString& photoPath);
  // True while the photo's marker does not exist; false when it cannot be checked.
  bool isPictureAwaitingReview(const QString& photoPath) const;
  // Whether the numbers of photos and of markers differ; false when a folder cannot be made.
  bool hasUnreviewedPictures() const;
  // Whether the camera permission is granted; false when the device cannot answer.
  QCoro::Task<bool> isCameraPermissionGranted();

 private:
  QString accountFolder(const QString& leaf) const;
  // The photo names in `folder`, newest first: names of a photo's shape whose date is real.
  QStringList photoNames(const QString& folder) const;
  // Whether the photo name holds a real date; one that does not is reported once per name.
  bool hasRealDate(const QString& name) const;
  qsizetype photoCount(const QString& folder) const;
  // The photos in the account's folder `leaf`; nothing when the folder cannot be made, which
  // is logged and reported once until the folder can be made again.
  std::optional<qsizetype> photoCountIn(const QString& leaf) const;

  QString documentsPath_;
  AccountRepository& accounts_;
  platform::PermissionService& permissions_;
  // The names reported for holding no real date.
  mutable QSet<QString> unreadableNames_;
  // The leaves whose folder could not be made at the last lookup, reported once.
  mutable QSet<QString> unmadeFolders_;
};

}  // namespace kestrix::core
