#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace kestrix::l10n {

// The language to show for a list of preferred locales: walking the preferences in
// order, the first whose language code is one of `supported`; `fallback` when none is.
QString resolveLanguage(const QList<QLocale>& preferred, const QStringList& supported, const QString& fallback);

}  // namespace kestrix::l10n
