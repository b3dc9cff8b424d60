#pragma once

#include <QString>

namespace kestrix::shared_ui {

// How every code, PIN and number entry reads what is typed: the digits of the App's
// languages, Arabic-Indic (U+0660-0669) and Extended Arabic-Indic (U+06F0-06F9) as well as
// 0-9, are the same digits. Answers `text` with each such digit written as its Western
// digit 0-9, every other character as it is ("٢۷6١" gives "2761").
QString westernDigits(const QString& text);

}  // namespace kestrix::shared_ui
