#pragma once

#include <QString>
#include <QStringView>

namespace kestrix::platform {

// One name in a path (a file's or a folder's) holds at most this many bytes on the file
// systems the App runs on.
inline constexpr qsizetype kMaxFileNameBytes = 255;

// Whether `name` can stand as one name in a path: 1 to kMaxFileNameBytes bytes of UTF-8,
// no "/" and no NUL, neither "." nor "..".
bool isFileNameComponent(QStringView name);

// A name for `value` that is one valid name in a path whatever the value holds: "sha256-"
// followed by the lower-case hexadecimal SHA-256 of its UTF-8 bytes (71 characters). The
// same value always gets the same name; the "-" keeps it apart from any Base64 text.
QString digestFileNameComponent(const QString& value);

}  // namespace kestrix::platform
