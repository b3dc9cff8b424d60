/*
 * Exposes the colours of kit_colors to QML as a singleton object. Each colour is a CONSTANT
 * read-only property whose getter forwards to the kit_colors function of the same name. QML
 * bindings therefore read a colour once and never wait for a change signal. withAlpha is
 * invokable, so QML can derive a translucent variant of any colour, a palette entry included,
 * without a C++ helper of its own.
 */
#pragma once

#include <QColor>
#include <QObject>

#include "shared_ui/theme/kit_colors.h"

namespace kestrix::shared_ui {

// The QML singleton `KitColors`: the colours of kit_colors.h (`KitColors.teal`).
class KitPalette : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor navy READ navy CONSTANT)
  Q_PROPERTY(QColor teal READ teal CONSTANT)
  Q_PROPERTY(QColor red READ red CONSTANT)
  Q_PROPERTY(QColor orange READ orange CONSTANT)
  Q_PROPERTY(QColor amber READ amber CONSTANT)
  Q_PROPERTY(QColor rose READ rose CONSTANT)
  Q_PROPERTY(QColor purple READ purple CONSTANT)
  Q_PROPERTY(QColor pale READ pale CONSTANT)
  Q_PROPERTY(QColor controlBlue READ controlBlue CONSTANT)
  Q_PROPERTY(QColor white21 READ white21 CONSTANT)
  Q_PROPERTY(QColor white50 READ white50 CONSTANT)
  Q_PROPERTY(QColor settingsIndigo READ settingsIndigo CONSTANT)
  Q_PROPERTY(QColor settingsMist READ settingsMist CONSTANT)
  Q_PROPERTY(QColor settingsGrey READ settingsGrey CONSTANT)

 public:
  using QObject::QObject;

  // The getters are static, so C++ can call them without an instance. Each builds a new QColor on
  // every call.
  static QColor navy() { return kit_colors::navy(); }
  static QColor teal() { return kit_colors::teal(); }
  static QColor red() { return kit_colors::red(); }
  static QColor orange() { return kit_colors::orange(); }
  static QColor amber() { return kit_colors::amber(); }
  static QColor rose() { return kit_colors::rose(); }
  static QColor purple() { return kit_colors::purple(); }
  static QColor pale() { return kit_colors::pale(); }
  static QColor controlBlue() { return kit_colors::controlBlue(); }
  // White at alpha 0.21 and 0.5, built through kit_colors::withAlpha rather than stored.
  static QColor white21() { return kit_colors::white21(); }
  static QColor white50() { return kit_colors::white50(); }
  static QColor settingsIndigo() { return kit_colors::settingsIndigo(); }
  static QColor settingsMist() { return kit_colors::settingsMist(); }
  static QColor settingsGrey() { return kit_colors::settingsGrey(); }

  // `color` at alpha `alpha` (0 to 1).
  Q_INVOKABLE QColor withAlpha(const QColor& color, double alpha) const { return kit_colors::withAlpha(color, alpha); }
};

}  // namespace kestrix::shared_ui
