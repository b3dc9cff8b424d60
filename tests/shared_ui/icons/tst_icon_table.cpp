#include <QDirIterator>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include "runner/test_paths.h"
#include "runner/test_registry.h"
#include "shared_ui/icons/material_icon_table.h"
#include "shared_ui/theme/kit_fonts.h"

namespace tst_icon_table {

using namespace kestrix::shared_ui;

namespace {

// The glyph indexes the icon font shapes `text` into.
QList<quint32> shape(const QString& text) {
  QFont font(KitFonts::iconFamily());
  font.setPixelSize(24);
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<quint32> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    if (run.rawFont().familyName() != KitFonts::iconFamily()) return {};
    glyphs.append(run.glyphIndexes());
  }
  return glyphs;
}

}  // namespace

class TestIconTable : public QObject {
  Q_OBJECT

 private slots:
  // Prepared on their own thread as the App does, then installed.
  void initTestCase() {
    KitFonts::prepare();
    QVERIFY2(KitFonts::install(), "the kit's fonts are installed");
  }

  // Each entry's glyph is the icon its name says: the font's ligature of the name draws
  // the same glyph as the code point the table gives.
  void everyEntryIsTheNamedGlyphOfTheIconFont() {
    for (const MaterialIcon& icon : MaterialIconTable::entries()) {
      const QString name = QString::fromLatin1(icon.name);
      const QList<quint32> byCodePoint = shape(QString(QChar(icon.glyph)));
      QVERIFY2(byCodePoint.size() == 1 && byCodePoint[0] != 0, qPrintable(name));
      QCOMPARE(shape(name), byCodePoint);
    }
  }

  void lookUp() {
    QCOMPARE(MaterialIconTable::glyphText(0xE047), QString(QChar(0xE145)));
    QVERIFY(MaterialIconTable::glyphText(0xE000).isEmpty());
    QVERIFY(!MaterialIconTable::find(0x1F00C1));
  }

  // Every icon code point written in the application's QML has an entry.
  void everyCodePointUsedInQmlResolves() {
    const QRegularExpression hex(QStringLiteral("0x([0-9A-Fa-f]{4,5})\\b"));
    QDirIterator files(kestrix::test_runner::pathFromTests(KESTRIX_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    int uses = 0;
    while (files.hasNext()) {
      QFile file(files.next());
      QVERIFY(file.open(QIODevice::ReadOnly));
      int lineNumber = 0;
      while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++lineNumber;
        if (!line.contains(QLatin1String("codePoint"))) continue;
        for (const QRegularExpressionMatch& match : hex.globalMatch(line)) {
          ++uses;
          const uint codePoint = match.captured(1).toUInt(nullptr, 16);
          QVERIFY2(MaterialIconTable::find(codePoint),
                   qPrintable(QStringLiteral("%1:%2 uses 0x%3").arg(file.fileName()).arg(lineNumber).arg(codePoint, 0, 16)));
        }
      }
    }
    QVERIFY(uses > 0);
  }
};

KESTRIX_GUI_TEST(TestIconTable)

}  // namespace tst_icon_table

#include "tst_icon_table.moc"
