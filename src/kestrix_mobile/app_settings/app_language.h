#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace kestrix::mobile {

// A language of the language sheet: its code and its name in itself.
struct AppLanguage {
  QString code;
  QString nativeName;
};

// The sheet's languages in their order: English, Spanish, Portuguese, French, German,
// Italian, Arabic, Polish.
const QList<AppLanguage>& appLanguages();

// The language code of `locale` when it is one of the eight interface languages, else "en".
QString detectDeviceLanguage(const QLocale& locale);

}  // namespace kestrix::mobile
