/*
 * Checks that the Kestrix.SharedUi module registers each of its QML files as a type that compiles,
 * and that its effects fall back under the software renderer. Both tests build a KitScene first,
 * because its constructor registers the kit's types before any QML is compiled.
 */
#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/kit/register_shared_ui_types.h"
#include "shared_ui/kit/render_capabilities.h"
#include "shared_ui/kit_scene.h"

namespace tst_kit_registration {

class TestKitRegistration : public QObject {
  Q_OBJECT

 private slots:
  // Every QML file of the module is a type of Kestrix.SharedUi that compiles.
  void everyQmlFileIsACompilingType() {
    // The scene is built before the type list is read: its constructor registers the module, and
    // its engine compiles every probe below.
    KitScene scene;
    const QStringList types = kestrix::shared_ui::sharedUiQmlFileTypes();
    for (const char* expected : {"KitText", "KitIcon", "RoundedClip", "RoundedTextButton", "RoundedEmailTextFormField",
                                 "VerifySarvEmailPage", "AlertDialogPage"}) {
      QVERIFY2(types.contains(QLatin1String(expected)), expected);
    }
    // The resource tree's listing gives what a directory listing of the module gives.
    QStringList listed;
    for (const QString& file : QDir(QStringLiteral(":/Kestrix/SharedUi"))
                                   .entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name)) {
      // Only names with a capital first letter are types; chopped(4) drops ".qml", so
      // "KitText.qml" gives "KitText". QCOMPARE also checks order, so the registered list must be
      // in name order too, as QDir::Name gives.
      if (file.front().isUpper()) listed.append(file.chopped(4));
    }
    QCOMPARE(types, listed);
    for (const QString& type : types) {
      QQmlComponent component(&scene.engine());
      // Each probe makes one instance of the type with its defaults; a URL of its own per type
      // names the failing type in the error text.
      component.setData(QStringLiteral("import QtQuick\nimport Kestrix.SharedUi\n%1 {}\n").arg(type).toUtf8(),
                        QUrl(QStringLiteral("qrc:/tests/%1Probe.qml").arg(type)));
      QVERIFY2(component.isReady(), qPrintable(type + QStringLiteral(": ") + component.errorString()));
    }
  }

  void effectsDegradeUnderTheSoftwareRenderer() {
    // The rest of the test holds only when effects are off, so this precondition comes first.
    QVERIFY(!kestrix::shared_ui::RenderCapabilities::effectsAvailable());
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 200; height: 200
    RoundedClip { objectName: "clip"; anchors.fill: parent; radius: 22 }
    BackdropBlur { objectName: "blur"; anchors.fill: parent; source: parent; sigma: 50; tint: Qt.rgba(0, 0, 0, 0.7) }
}
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    QCOMPARE(scene.find("clip")->property("rounded").toBool(), false);
    QCOMPARE(scene.find("clip")->clip(), true);
    QCOMPARE(scene.find("blur")->property("blurs").toBool(), false);
    // "backdropTint" is not a child of the root object, so find() reaches it through the window's
    // visual tree; the tint is still drawn even though nothing is blurred.
    QCOMPARE(scene.find("backdropTint")->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.7f));
  }
};

KESTRIX_GUI_TEST(TestKitRegistration)

}  // namespace tst_kit_registration

#include "tst_kit_registration.moc"
