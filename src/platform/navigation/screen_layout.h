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

 public:
  using QObject::QObject;

  double topPadding() const;
  double bottomPadding() const;
  double centerHeaderTopPadding() const;
  double screenWidth() const;

  Q_INVOKABLE double getTopPadding() const;
  Q_INVOKABLE double getWidth(QQuickItem* item) const;
  Q_INVOKABLE double getScreenHeight(QQuickItem* item) const;
  Q_INVOKABLE double getMiddle(QQuickItem* item) const;
};

}  // namespace kestrix::platform
