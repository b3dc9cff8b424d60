#pragma once

#include <QMarginsF>
#include <QObject>
#include <QSizeF>
#include <optional>

namespace kestrix::platform {

// The description of the application's main view that the layout helpers read: its size
// and its safe-area insets, in logical pixels. Qt has no safe-area API, so the host sets
// them; until it does there are no insets and the size is the primary screen's.
class ScreenMetrics : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The process-wide metrics of the main view.
  static ScreenMetrics& instance();

  QMarginsF safeAreaInsets() const { return insets_; }
  void setSafeAreaInsets(const QMarginsF& insets);

  QSizeF viewSize() const;
  void setViewSize(const QSizeF& size) { viewSize_ = size; }

 signals:
  // The insets changed (the phone turned).
  void safeAreaInsetsChanged();

 private:
  QMarginsF insets_;
  std::optional<QSizeF> viewSize_;
};

}  // namespace kestrix::platform
