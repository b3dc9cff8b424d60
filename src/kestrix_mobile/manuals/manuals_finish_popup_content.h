#pragma once

#include <QHash>
#include <QString>

namespace kestrix::mobile {

// The texts of the popup shown when an area is finished; English whatever the App's
// language.
struct ManualsFinishPopupContent {
  QString header;
  QString subheader;
};

// The popup texts by the area's `name`.
const QHash<QString, ManualsFinishPopupContent>& manualsFinishPopup();

}  // namespace kestrix::mobile
