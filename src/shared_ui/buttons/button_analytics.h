#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::shared_ui {

// The analytics convention of the kit's buttons: a press of a button with an analytics
// name sends "Button" + name + "Pressed" (joined unchanged, blanks included) with the
// button's options as properties, before the press callback runs. In QML the singleton
// `ButtonAnalytics`.
class ButtonAnalytics : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  static QString eventName(const QString& analyticsName);
  // Sends the event on the active analytics service; nothing without a name.
  static void reportPress(const std::optional<QString>& analyticsName, nlohmann::ordered_json options);

  // `analyticsName` undefined or null: no event. `options` undefined or null: no properties.
  Q_INVOKABLE void pressed(const QJSValue& analyticsName, const QJSValue& options) const;
};

}  // namespace kestrix::shared_ui
