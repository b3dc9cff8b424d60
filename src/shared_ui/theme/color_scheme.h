/*
 * Holds a theme's colour roles as a value type that QML reads through gadget properties. Each role
 * but one is a writable member. Surface and background default to white, and their on-colours to
 * black. Roles without a default are invalid QColors until set. The optional onPrimaryContainer is
 * read only, through a getter.
 */
#pragma once

#include <QColor>
#include <QMetaType>
#include <QVariant>
#include <optional>

namespace kestrix::shared_ui {

// The colour roles of a theme (light brightness only). onPrimaryContainer may be unset: the
// base theme leaves it to the consumers' fallbacks.
class ColorScheme {
  Q_GADGET
  Q_PROPERTY(QColor primary MEMBER primary)
  Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
  Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
  Q_PROPERTY(QVariant onPrimaryContainer READ onPrimaryContainerVariant)
  Q_PROPERTY(QColor secondary MEMBER secondary)
  Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
  Q_PROPERTY(QColor tertiary MEMBER tertiary)
  Q_PROPERTY(QColor onTertiary MEMBER onTertiary)
  Q_PROPERTY(QColor error MEMBER error)
  Q_PROPERTY(QColor onError MEMBER onError)
  Q_PROPERTY(QColor errorContainer MEMBER errorContainer)
  Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer)
  Q_PROPERTY(QColor surface MEMBER surface)
  Q_PROPERTY(QColor onSurface MEMBER onSurface)
  Q_PROPERTY(QColor background MEMBER background)
  Q_PROPERTY(QColor onBackground MEMBER onBackground)

 public:
  QColor primary;
  QColor onPrimary;
  QColor primaryContainer;
  std::optional<QColor> onPrimaryContainer;
  QColor secondary;
  QColor onSecondary;
  QColor tertiary;
  QColor onTertiary;
  QColor error;
  QColor onError;
  QColor errorContainer;
  QColor onErrorContainer;
  QColor surface = Qt::white;
  QColor onSurface = Qt::black;
  QColor background = Qt::white;
  QColor onBackground = Qt::black;

  // onPrimaryContainer, else onPrimary.
  QColor onPrimaryContainerOrOnPrimary() const { return onPrimaryContainer.value_or(onPrimary); }

  // Defaulted equality compares every member, so a scheme with onPrimaryContainer unset differs
  // from one where it is set.
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;

 private:
  // An unset colour becomes an invalid QVariant, which QML sees as undefined, so bindings there
  // can fall back.
  QVariant onPrimaryContainerVariant() const {
    return onPrimaryContainer ? QVariant::fromValue(*onPrimaryContainer) : QVariant();
  }
};

}  // namespace kestrix::shared_ui

// Lets a ColorScheme be held in a QVariant and passed as a property value.
Q_DECLARE_METATYPE(kestrix::shared_ui::ColorScheme)
