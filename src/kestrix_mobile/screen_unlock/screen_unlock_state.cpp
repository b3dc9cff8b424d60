/*
 * Implements copying of the unlock catcher's state and its JSON snapshot. copyWith builds a new
 * state field by field, taking each given change and keeping the rest. toJson writes only the
 * armed flag, the locked flag and the unreviewed path list, which listToJsonString first turns
 * into compact JSON text. fromJson reverses this through jsonStringToList and leaves every other
 * field at its default.
 */
#include "kestrix_mobile/screen_unlock/screen_unlock_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace kestrix::mobile {

// The braces initialise by position, so this order must match the order of the fields in
// ScreenUnlockState.
ScreenUnlockState ScreenUnlockState::copyWith(Changes changes) const {
  return {changes.isEventSent.value_or(isEventSent),
          changes.isScreenLocked.value_or(isScreenLocked),
          changes.isEnabled.value_or(isEnabled),
          changes.isWhiteScreen.value_or(isWhiteScreen),
          changes.isMoreThan4Pictures.value_or(isMoreThan4Pictures),
          changes.allPictures.value_or(allPictures),
          changes.last4pictures.value_or(last4pictures),
          changes.unreviewedPictures.value_or(unreviewedPictures)};
}

QJsonObject ScreenUnlockState::toJson() const {
  return {{QStringLiteral("unreviewedPictures"), listToJsonString(unreviewedPictures)},
          {QStringLiteral("isEnabled"), isEnabled},
          {QStringLiteral("isScreenLocked"), isScreenLocked}};
}

ScreenUnlockState ScreenUnlockState::fromJson(const QJsonObject& json) {
  const QJsonValue pictures = json.value(QStringLiteral("unreviewedPictures"));
  // A missing key yields an undefined value rather than a string, so an absent list throws too
  // instead of reading as empty.
  if (!pictures.isString()) throw std::runtime_error("unreviewedPictures is not a text");
  ScreenUnlockState state;
  state.unreviewedPictures = jsonStringToList(pictures.toString());
  state.isEnabled = json.value(QStringLiteral("isEnabled")).toBool(false);
  state.isScreenLocked = json.value(QStringLiteral("isScreenLocked")).toBool(false);
  return state;
}

QString ScreenUnlockState::listToJsonString(const QStringList& list) {
  return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

QStringList ScreenUnlockState::jsonStringToList(const QString& text) {
  // The bare text null reads as an empty list; for example " null " also matches once it is
  // trimmed.
  if (text.trimmed() == QLatin1String("null")) return {};
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isArray()) {
    throw std::runtime_error("unreviewedPictures is not a JSON list");
  }
  QStringList list;
  for (const QJsonValue& entry : document.array()) {
    if (!entry.isString()) throw std::runtime_error("unreviewedPictures holds a value that is no path");
    list << entry.toString();
  }
  return list;
}

}  // namespace kestrix::mobile
