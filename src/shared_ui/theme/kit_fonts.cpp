#include "shared_ui/theme/kit_fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <future>
#include <mutex>
#include <optional>

namespace kestrix::shared_ui {
namespace {

Q_LOGGING_CATEGORY(lcFonts, "kestrix.shared_ui.fonts")

struct FontFiles {
  QString family;
  QStringList paths;
  // The files are added even when the system lists the family: its copy may be another file.
  bool fromTheseFiles = false;
};

// Where the Debian packages put the files.
const QList<FontFiles>& fontFiles() {
  static const QList<FontFiles> files{
      {QStringLiteral("Lato"),
       {QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Medium.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Semibold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Italic.ttf")}},
      {QStringLiteral("DejaVu Sans"),
       {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")}},
      // The system lists the family from its WOFF2 web font too, which FreeType decompresses
      // whole when the face opens: 15-50 ms at the first icon, on the thread drawing it. The
      // application's own copy of a family is the one used.
      {QStringLiteral("Material Icons"),
       {QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf")},
       true},
  };
  return files;
}

bool ensureFamily(const FontFiles& font) {
  if (!font.fromTheseFiles && QFontDatabase::hasFamily(font.family)) return true;
  for (const QString& path : font.paths) {
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
  if (QFontDatabase::hasFamily(font.family)) return true;
  qCWarning(lcFonts).noquote() << "Font family" << font.family << "is not installed";
  return false;
}

bool ensureFamilies() {
  bool complete = true;
  for (const FontFiles& font : fontFiles()) complete = ensureFamily(font) && complete;
  return complete;
}

// The font database may be filled from any thread; the substitution table may not.
std::mutex preparation;
std::optional<std::shared_future<bool>> prepared;

}  // namespace

void KitFonts::prepare() {
  const std::lock_guard lock(preparation);
  if (prepared) return;
  prepared = std::async(std::launch::async, ensureFamilies).share();
  // The thread works in the application's font database: an application that quits early
  // (its first screen never loaded) waits for it before it goes.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                     [families = *prepared] { families.wait(); });
  }
}

bool KitFonts::install() {
  std::optional<std::shared_future<bool>> families;
  {
    const std::lock_guard lock(preparation);
    families = prepared;
  }
  const bool complete = families ? families->get() : ensureFamilies();
  QFont::removeSubstitutions(family());
  QFont::insertSubstitutions(family(), substitutes());
  return complete;
}

}  // namespace kestrix::shared_ui
