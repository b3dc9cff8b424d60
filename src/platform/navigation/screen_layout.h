#pragma once

#include <QObject>
#include <QQuickItem>

namespace kestrix::platform {

// The QML singleton `ScreenLayout`: the layout helpers for screens.
class ScreenLayout : public QObject {
  Q_OBJECT
  Q_PROPERTY(double topPadding READ topPadding CONSTANT)
  Q_PROPERTY(double bottomPadding READ bottomPadding CONSTANT)
  Q_PROPERTY(double centerHeaderTopPadding READ centerHeaderTopPadding CONSTANT)
  Q_PROPERTY(double screenWidth READ screenWidth CONSTANT)
  // The main view's current safe-area insets, followed when they change (SafeArea pads by them).
  Q_PROPERTY(double safeAreaLeft READ safeAreaLeft NOTIFY safeAreaInsetsChanged)
  Q_PROPERTY(double safeAreaTop READ safeAreaTop NOTIFY safeAreaInsetsChanged)
  Q_PROPERTY(double safeAreaRight READ safeAreaRight NOTIFY safeAreaInsetsChanged)
  Q_PROPERTY(double safeAreaBottom READ safeAreaBottom NOTIFY safeAreaInsetsChanged)
  // How far above the screen's bottom edge a page's lowest control sits, before its own gap:
  // the bottom inset, or `bottomPadding` without one (platform::bottomSpace); followed when
  // the insets change.
  Q_PROPERTY(double bottomSpace READ bottomSpace NOTIFY safeAreaInsetsChanged)

 public:
  explicit ScreenLayout(QObject* parent = nullptr);

  double topPadding() const;
  double bottomPadding() const;
  double centerHeaderTopPadding() const;
  double screenWidth() const;
  double safeAreaLeft() const;
  double safeAreaTop() const;
  double safeAreaRight() const;
  double safeAreaBottom() const;
  double bottomSpace() const;

  Q_INVOKABLE double getTopPadding() const;
  Q_INVOKABLE double getWidth(QQuickItem* item) const;
  Q_INVOKABLE double getScreenHeight(QQuickItem* item) const;
  Q_INVOKABLE double getMiddle(QQuickItem* item) const;

 signals:
  void safeAreaInsetsChanged();
};

}  // namespace kestrix::platform
