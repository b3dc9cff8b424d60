/*
 * Turns a list of text parts into HTML with one span per part carrying its font weight; the HTML
 * is rebuilt only when the list actually changes.
 */
#include "shared_ui/tutorial/tutorial_description.h"

#include <QLoggingCategory>
#include <QVariantMap>

#include "shared_ui/theme/kit_markup.h"

namespace kestrix::shared_ui {

namespace {
Q_LOGGING_CATEGORY(lcTutorial, "kestrix.shared_ui.tutorial")
constexpr int kRegularWeight = 400;
}  // namespace

void TutorialDescription::setParts(const QVariantList& parts) {
  if (parts == parts_) return;
  parts_ = parts;
  html_ = htmlOf(parts_);
  emit partsChanged();
}

QString TutorialDescription::htmlOf(const QVariantList& parts) {
  QString html;
  for (const QVariant& part : parts) {
    const QVariantMap map = part.toMap();
    const QVariant text = map.value(QStringLiteral("text"));
    // Only a real string passes; a number or a missing key is skipped rather than converted.
    if (text.metaType().id() != QMetaType::QString) {
      qCWarning(lcTutorial) << "A tutorial description part has no text and is left out";
      continue;
    }
    bool ok = false;
    int weight = map.value(QStringLiteral("fontWeight")).toInt(&ok);
    if (!ok) weight = kRegularWeight;
    // The text is escaped so markup characters in it show literally; e.g. weight 700 wraps the
    // escaped text in a span styled font-weight:700.
    html += QStringLiteral("<span style=\"font-weight:%1\">%2</span>")
                .arg(weight)
                .arg(KitMarkup::escaped(text.toString()));
  }
  return html;
}

}  // namespace kestrix::shared_ui
