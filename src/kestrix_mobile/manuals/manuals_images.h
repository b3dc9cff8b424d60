#pragma once

#include <QHash>
#include <QString>

namespace kestrix::mobile {

// The picture of each guide area, by the area's `name` ("assets/images/manuals/...").
const QHash<QString, QString>& manualsImages();

}  // namespace kestrix::mobile
