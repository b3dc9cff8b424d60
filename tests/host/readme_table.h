#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "runner/test_paths.h"

namespace kestrix::test_host {

// The rows of the README's table that stands between "<!-- name: ... -->" (or
// "<!-- name -->") and "<!-- /name -->", without its header and separator lines.
inline QStringList readmeTableRows(const QString& name) {
  QFile readme(test_runner::pathFromTests(KESTRIX_README_PATH));
  if (!readme.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(readme.readAll());
  qsizetype start = text.indexOf(QStringLiteral("<!-- %1 -->").arg(name));
  if (start < 0) start = text.indexOf(QStringLiteral("<!-- %1: ").arg(name));
  const qsizetype end = text.indexOf(QStringLiteral("<!-- /%1 -->").arg(name));
  if (start < 0 || end < start) return {};
  return text.mid(start, end - start).split(u'\n', Qt::SkipEmptyParts).mid(3);
}

}  // namespace kestrix::test_host
