#pragma once

#include <QString>
#include <QTest>

// The digit systems a code, PIN or number entry reads as the same digits: Western 0-9, and the
// Arabic-Indic (U+0660) and Extended Arabic-Indic (U+06F0) digits an Arabic phone's number pad
// offers.

// `western` with each digit 0-9 written in the system whose zero is `zero`; other characters
// as they are.
inline QString inDigitSystem(const QString& western, char16_t zero) {
  QString written = western;
  for (QChar& c : written) {
    if (c >= u'0' && c <= u'9') c = QChar(char16_t(zero + (c.unicode() - u'0')));
  }
  return written;
}

// A data table's column "typed" with `western` as typed in each system, and in a mix of the
// three (the digits taking the systems in turn).
inline void addDigitSystemRows(const QString& western) {
  QTest::addColumn<QString>("typed");
  QTest::newRow("Western") << western;
  QTest::newRow("Arabic-Indic") << inDigitSystem(western, u'\u0660');
  QTest::newRow("Extended Arabic-Indic") << inDigitSystem(western, u'\u06F0');
  QString mixed;
  const char16_t zeros[] = {u'0', u'\u0660', u'\u06F0'};
  int digits = 0;
  for (const QChar c : western) mixed += c.isDigit() ? inDigitSystem(c, zeros[digits++ % 3]) : QString(c);
  QTest::newRow("mixed") << mixed;
}
