#include <QRegularExpression>
#include <QTest>

#include "host/device_profile_file.h"
#include "readme_table.h"
#include "runner/test_registry.h"

namespace tst_readme_tables {

// The README's table of device-profile keys names exactly the keys the host's device
// services read (the host warns about any other).
class TestReadmeTables : public QObject {
  Q_OBJECT

 private slots:
  void theProfileTableNamesEveryKeyTheServicesRead() {
    const QStringList rows = kestrix::test_host::readmeTableRows(QStringLiteral("device profile keys"));
    QVERIFY(!rows.isEmpty());
    QStringList documented;
    const QRegularExpression key(QStringLiteral("`([A-Za-z0-9]+)`"));
    for (const QString& row : rows) {
      const QString firstCell = row.section(u'|', 1, 1);
      for (const QRegularExpressionMatch& match : key.globalMatch(firstCell)) documented << match.captured(1);
    }
    documented.sort();
    QCOMPARE(documented, kestrix::host::knownDeviceProfileKeys());
  }
};

KESTRIX_CORE_TEST(TestReadmeTables)

}  // namespace tst_readme_tables

#include "tst_readme_tables.moc"
