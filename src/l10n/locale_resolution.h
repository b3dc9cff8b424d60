#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace kestrix::l10n {

// The language code of a locale as Qt normalises it: two letters where ISO 639-1 has
// them, deprecated codes mapped to current ones ("iw" reads as "he"); country and
// script play no part.
QString languageCodeOf(const QLocale& locale);

// The text form of a locale in messages: language, then script and country where they
// are not implied, joined by underscores ("zh", "zh_TW", "pt_PT").
QString localeText(const QLocale& locale);

// The language to show for a list of preferred locales: walking the preferences in
// order, the first whose language code is one of `supported`; `fallback` when none is.
QString resolveLanguage(const QList<QLocale>& preferred, const QStringList& supported, const QString& fallback);

}  // namespace kestrix::l10n
