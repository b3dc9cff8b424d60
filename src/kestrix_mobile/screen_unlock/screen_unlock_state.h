#pragma once

#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace kestrix::mobile {

// The unlock catcher's state. Photos are their file paths. Immutable; copyWith replaces
// the fields given. Its snapshot keeps "isEnabled", "isScreenLocked" and
// "unreviewedPictures" (the JSON text of the path list, stored as one string).
struct ScreenUnlockState {
  // "AppHiddenScreenUnlockEnabled" was sent since the last resume.
  bool isEventSent = false;
  // The lock screen was seen, while armed, since the last photo.
  bool isScreenLocked = false;
  // The catcher is armed.
  bool isEnabled = false;
  // The history page shows a plain white cover.
  bool isWhiteScreen = false;
  bool isMoreThan4Pictures = false;
  // Every photo of the account: those awaiting review first, then the reviewed ones; newest
  // first within each group.
  QStringList allPictures;
  // The first four of allPictures.
  QStringList last4pictures;
  // The photos that await review, in the order of allPictures.
  QStringList unreviewedPictures;

  struct Changes {
    std::optional<bool> isEventSent;
    std::optional<bool> isScreenLocked;
    std::optional<bool> isEnabled;
    std::optional<bool> isWhiteScreen;
    std::optional<bool> isMoreThan4Pictures;
    std::optional<QStringList> allPictures;
    std::optional<QStringList> last4pictures;
    std::optional<QStringList> unreviewedPictures;
  };
  ScreenUnlockState copyWith(Changes changes) const;

  bool operator==(const ScreenUnlockState&) const = default;

  QJsonObject toJson() const;
  // A missing boolean reads as false; throws when "unreviewedPictures" is not the JSON text
  // of a list of strings (or of null, an empty list).
  static ScreenUnlockState fromJson(const QJsonObject& json);
  static QString listToJsonString(const QStringList& list);
  static QStringList jsonStringToList(const QString& text);
};

}  // namespace kestrix::mobile
