#pragma once

#include <QObject>
#include <QString>

namespace kestrix::shared_ui {

// The QML singleton `KitIcons`: the icon font, the glyph text of a code point of the icon
// table and whether that icon follows the text direction (KitIcon draws one).
class KitIcons : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString family READ family CONSTANT)

 public:
  using QObject::QObject;

  static QString family();
  // Empty (and a warning) for a code point the table does not hold.
  Q_INVOKABLE QString glyph(int codePoint) const;
  Q_INVOKABLE bool followsTextDirection(int codePoint) const;
};

}  // namespace kestrix::shared_ui
