#include <QTest>

#include "kestrix_mobile/system_check/system_check_cubit.h"
#include "kestrix_mobile/system_check/system_check_tile_look.h"
#include "runner/test_registry.h"

namespace tst_system_check_rules {

using namespace kestrix::mobile;
using system_check_tile::Look;

class TestSystemCheckRules : public QObject {
  Q_OBJECT

 private slots:
  // The first matching row decides: a check that could not be done is said first (never
  // "protected", never a plain recommendation) unless the other found a risk, which outranks
  // it; a due scan hides the results, issues come next, and only a clean, done check is
  // "protected".
  void tilePrecedence_data() {
    QTest::addColumn<bool>("scanRecommended");
    QTest::addColumn<bool>("hasIssues");
    QTest::addColumn<bool>("checkFailed");
    QTest::addColumn<Look>("look");
    QTest::newRow("never scanned, failed check") << true << false << true << Look::CheckFailed;
    QTest::newRow("never scanned, issues and failed check") << true << true << true << Look::AtRisk;
    QTest::newRow("never scanned, issues") << true << true << false << Look::ScanRecommended;
    QTest::newRow("never scanned, clean") << true << false << false << Look::ScanRecommended;
    QTest::newRow("issues and failed check") << false << true << true << Look::AtRisk;
    QTest::newRow("issues") << false << true << false << Look::AtRisk;
    QTest::newRow("failed check") << false << false << true << Look::CheckFailed;
    QTest::newRow("clean") << false << false << false << Look::ProtectedDevice;
  }
  void tilePrecedence() {
    QFETCH(bool, scanRecommended);
    QFETCH(bool, hasIssues);
    QFETCH(bool, checkFailed);
    QFETCH(Look, look);
    QCOMPARE(system_check_tile::lookOf(scanRecommended, hasIssues, checkFailed), look);
  }

  void jailbreakSafeVersions_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("safe");
    QTest::newRow("17.0") << "17.0" << true;
    QTest::newRow("18.1") << "18.1" << true;
    QTest::newRow("17 alone") << "17" << true;
    QTest::newRow("16.7.10") << "16.7.10" << false;
    QTest::newRow("major beyond a machine word") << "18446744073709551633.1" << true;
    QTest::newRow("major beyond any integer type") << "99999999999999999999999999" << true;
    QTest::newRow("not a number") << "beta.17" << false;
    QTest::newRow("empty") << "" << false;
  }
  void jailbreakSafeVersions() {
    QFETCH(QString, version);
    QFETCH(bool, safe);
    QCOMPARE(SystemCheckCubit::isJailbreakSafeVersion(version), safe);
  }
};

KESTRIX_CORE_TEST(TestSystemCheckRules)

}  // namespace tst_system_check_rules

#include "tst_system_check_rules.moc"
