#include <QTest>

#include "kestrix_core/device/device_info.h"
#include "runner/test_registry.h"

namespace tst_device_info {

using namespace kestrix::core;

class TestDeviceInfo : public QObject {
  Q_OBJECT

 private slots:
  void alwaysOnDisplayModels_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("available");
    for (const char* id : {"iPhone15,2", "iPhone15,3", "iPhone16,1", "iPhone16,2", "iPhone17,1",
                           "iPhone17,2"}) {
      QTest::newRow(id) << id << true;
    }
    QTest::newRow("iPhone15,4") << "iPhone15,4" << false;
    QTest::newRow("iPhone17,3") << "iPhone17,3" << false;
    QTest::newRow("lower case") << "iphone15,2" << false;
    QTest::newRow("padded") << "iPhone15,2 " << false;
    QTest::newRow("empty") << "" << false;
  }
  void alwaysOnDisplayModels() {
    QFETCH(QString, machine);
    QFETCH(bool, available);
    kestrix::platform::IosDeviceInfo ios;
    ios.machine = machine;
    QCOMPARE(DeviceInfo::fromIosInfo(ios).isIOSAODAvailable(), available);
  }

  void osVersionIsTheSystemVersion() {
    kestrix::platform::IosDeviceInfo ios;
    ios.systemVersion = "17.5.1";
    QCOMPARE(DeviceInfo::fromIosInfo(ios).osVersion, "17.5.1");
  }
};

KESTRIX_CORE_TEST(TestDeviceInfo)

}  // namespace tst_device_info

#include "tst_device_info.moc"
