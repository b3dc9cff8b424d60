#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QString>

namespace kestrix::shared_ui {

// The look of a run of text: family, size in logical pixels, weight (100 to 900, 400
// regular, 700 bold), letter spacing in logical pixels, colour. In QML: `font` and
// `color` (KitText applies both).
class TextStyle {
  Q_GADGET
  Q_PROPERTY(QString family MEMBER family)
  Q_PROPERTY(double size MEMBER size)
  Q_PROPERTY(int weight MEMBER weight)
  Q_PROPERTY(double letterSpacing MEMBER letterSpacing)
  Q_PROPERTY(bool italic MEMBER italic)
  Q_PROPERTY(QColor color MEMBER color)
  Q_PROPERTY(QFont font READ font)

 public:
  QString family = QStringLiteral("Moderat");
  double size = 14.0;
  int weight = 400;
  double letterSpacing = 0.0;
  bool italic = false;
  QColor color = Qt::black;

  QFont font() const;
  // The font to draw `text` in: font(), but where the text holds letters of a script that
  // joins them (Arabic and its kin) without letter spacing, which would tear the joins
  // apart, and no lighter than regular, the lightest weight with those letters.
  Q_INVOKABLE QFont fontFor(const QString& text) const;
  // Whether `text` holds a letter of a joining script.
  static bool hasJoiningScript(const QString& text);
  // The line height (a multiple of the lines' own height, as a text's `lineHeight`) that keeps
  // the lines of `text` clear of each other: 1, or where it holds a capital with a mark above
  // (É, Ü, Ż), which rises above the font's ascent into the line above, the font's line
  // spacing over its height, so that the font's line gap gives the mark its room.
  Q_INVOKABLE double lineHeightFor(const QString& text) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle withColor(const QColor& newColor) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle withWeight(int newWeight) const;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::TextStyle)
