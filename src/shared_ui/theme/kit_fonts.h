#pragma once

#include <QString>
#include <QStringList>

namespace kestrix::shared_ui {

// The fonts of the system. "Moderat" is not shipped; the family name resolves to Lato (Debian
// package fonts-lato), and glyphs Lato lacks, Arabic among them, come from DejaVu Sans
// (fonts-dejavu-core). Icons are the Material Icons font (fonts-material-design-icons-iconfont).
class KitFonts {
 public:
  static QString family() { return QStringLiteral("Moderat"); }
  static QString iconFamily() { return QStringLiteral("Material Icons"); }
  // The families standing in for "Moderat", in fallback order.
  static QStringList substitutes() { return {QStringLiteral("Lato"), QStringLiteral("DejaVu Sans")}; }

  // Makes the families available: the Debian font files are added to the application's
  // fonts when the system's font configuration does not list them (the icon font's TrueType
  // file always, see kit_fonts.cpp), and "Moderat" resolves to its substitutes. Needs a QGuiApplication; safe to call more than once. Answers
  // whether every family is available; a missing one is logged.
  static bool install();
  // Starts making the families available on a thread of their own (adding font files and
  // reading the system's font configuration take a while); install() then waits for that
  // instead of doing it again; an application quitting before then waits for it. Needs a
  // QGuiApplication.
  static void prepare();
};

}  // namespace kestrix::shared_ui
