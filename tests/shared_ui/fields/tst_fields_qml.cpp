/*
 * Drives the kit's rounded text fields through a real window: init builds a fresh QML scene, shows
 * and activates it, and each test sends key or mouse events and then reads the fields' properties
 * and signals. The scene holds a code field, an email field whose onSubmitted counts submits and
 * records whether it still had focus, and an email field with a custom validator. Each field's
 * inner editor is found by the objectName "fieldInput" and takes the focus; cleanup destroys the
 * scene so no text or focus carries into the next test.
 */
#include <QSignalSpy>
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/fields/digit_system_rows.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/theme/text_styles.h"

namespace tst_fields_qml {

class TestFieldsQml : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    scene_ = std::make_unique<KitScene>(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    property int submits: 0
    property bool focusedAtSubmit: true
    RoundedCodeTextFormField {
        objectName: "code"; y: 0; width: 155
        hintText: "X X X X"
    }
    RoundedEmailTextFormField {
        id: email
        objectName: "email"; y: 100
        onSubmitted: { parent.submits += 1; parent.focusedAtSubmit = email.isFocused }
    }
    RoundedEmailTextFormField {
        objectName: "custom"; y: 200
        needValidating: true
        customValidator: function(text) { return text.indexOf("taken") === 0 ? "Already monitored" : null }
    }
}
)");
    // root() is null when the QML fails to load; the scene's errors then say why.
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    scene_->window().show();
    scene_->window().requestActivate();
    // Key clicks go to the window's focus item, so the window must be active before any test
    // types.
    QVERIFY(QTest::qWaitForWindowActive(&scene_->window()));
  }

  void cleanup() { scene_.reset(); }

  void codeFieldSpacesWhatIsTypedAndStopsAtFourCharacters() {
    QQuickItem* code = scene_->find("code");
    QSignalSpy changes(code, SIGNAL(codeChanged(QString)));
    focus(code);
    // Each accepted key emits codeChanged once with the already spaced text, giving four emissions
    // for four keys.
    for (char key : {'1', '2', '3', '4'}) QTest::keyClick(&scene_->window(), key);
    QCOMPARE(code->property("text").toString(), QStringLiteral("1 2 3 4"));
    QCOMPARE(changes.size(), 4);
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("1 2 3 4"));
    // A fifth key leaves the text as it was, so the field stops at four characters.
    QTest::keyClick(&scene_->window(), Qt::Key_5);
    QCOMPARE(code->property("text").toString(), QStringLiteral("1 2 3 4"));

    // Deleting the blank between two characters puts it back; the cursor goes to the end.
    QTest::keyClick(&scene_->window(), Qt::Key_Home);
    // Home then Right puts the cursor after "1", so Delete removes the blank before "2".
    QTest::keyClick(&scene_->window(), Qt::Key_Right);
    QTest::keyClick(&scene_->window(), Qt::Key_Delete);
    QCOMPARE(code->property("text").toString(), QStringLiteral("1 2 3 4"));
    // 7 is the length of "1 2 3 4", i.e. the end of the text.
    QCOMPARE(input(code)->property("cursorPosition").toInt(), 7);
  }

  // The code field holds typed digits of every system the App reads as Western digits, so
  // the spaced code reads in the order typed (Arabic-Indic digits between blanks would form a
  // right-to-left run) and letters as typed; other fields keep digits as typed.
  void codeFieldHoldsTypedDigitsAsWestern_data() {
    // Rows type "27a1" in Western, Arabic-Indic and Extended Arabic-Indic digits and in a mix of
    // the three; the letter keeps its place in each.
    addDigitSystemRows(QStringLiteral("27a1"));
  }
  void codeFieldHoldsTypedDigitsAsWestern() {
    QFETCH(QString, typed);
    const QString shown = QStringLiteral("2 7 a 1");
    QQuickItem* code = scene_->find("code");
    QSignalSpy changes(code, SIGNAL(codeChanged(QString)));
    // The same characters go first to the code field and then to the email field, which must keep
    // them exactly as typed.
    for (QQuickItem* field : {code, scene_->find("email")}) {
      focus(field);
      for (const QChar key : typed) {
        // Each character is sent as event text with Qt::Key_unknown, so the field acts on the text
        // rather than on a key code.
        QTest::sendKeyEvent(QTest::Click, &scene_->window(), Qt::Key_unknown, QString(key), Qt::NoModifier);
      }
    }
    QCOMPARE(code->property("text").toString(), shown);
    // The last codeChanged carries the Western form too, not only the text property.
    QCOMPARE(changes.last().at(0).toString(), shown);
    QCOMPARE(scene_->find("email")->property("text").toString(), typed);
  }

  // The email field shows no error while validation is off, the syntax message once it is on, none
  // for empty text, and an errorText set from outside even when the text is empty.
  void emailErrorsFollowTheSwitchAndTheCustomValidator() {
    QQuickItem* email = scene_->find("email");
    email->setProperty("text", QStringLiteral("nobody"));
    QCOMPARE(email->property("hasError").toBool(), false);
    email->setProperty("needValidating", true);
    QCOMPARE(email->property("shownError").toString(), QStringLiteral("Email is not valid"));
    email->setProperty("text", QString());
    QCOMPARE(email->property("hasError").toBool(), false);
    email->setProperty("errorText", QStringLiteral("Server said no"));
    QCOMPARE(email->property("shownError").toString(), QStringLiteral("Server said no"));

    QQuickItem* custom = scene_->find("custom");
    // The custom validator replaces the syntax check, so "nobody" has no error in this field.
    custom->setProperty("text", QStringLiteral("nobody"));
    QCOMPARE(custom->property("hasError").toBool(), false);
    custom->setProperty("text", QStringLiteral("taken@example.com"));
    QCOMPARE(custom->property("shownError").toString(), QStringLiteral("Already monitored"));
  }

  void typedTextKeepsItsColourAndTheDoneActionDropsTheFocusBeforeSubmitting() {
    QQuickItem* email = scene_->find("email");
    email->setProperty("text", QStringLiteral("jane.doe@example.com"));
    QQuickItem* field = input(email);
    // Typed text is drawn in the full dark text colour with or without focus, darker than
    // the hint an empty field shows.
    const QColor typed = kestrix::shared_ui::TextStyles::getDark(16).color;
    QCOMPARE(field->property("color").value<QColor>(), typed);
    QCOMPARE(typed.alphaF(), 1.0f);
    QQuickItem* hint = email->findChild<QQuickItem*>(QStringLiteral("fieldHint"));
    QVERIFY(hint);
    QVERIFY(hint->property("color").value<QColor>().alphaF() < 1.0f);
    focus(email);
    QCOMPARE(field->property("color").value<QColor>(), typed);
    // Return is the done action: submitted fires once, and focusedAtSubmit being false shows the
    // focus was dropped before the handler ran.
    QTest::keyClick(&scene_->window(), Qt::Key_Return);
    QCOMPARE(scene_->root()->property("submits").toInt(), 1);
    QCOMPARE(scene_->root()->property("focusedAtSubmit").toBool(), false);
    QVERIFY(!field->hasActiveFocus());
  }

  void aPressOutsideDropsTheFocusWithoutSubmitting() {
    QQuickItem* email = scene_->find("email");
    focus(email);
    // The point lies inside the 400 by 800 root, well below the fields placed at y 0, 100 and 200.
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, QPoint(200, 700));
    QVERIFY(!input(email)->hasActiveFocus());
    QCOMPARE(scene_->root()->property("submits").toInt(), 0);
  }

 private:
  // Null when the field has no child named "fieldInput"; focus() fails the test in that case.
  static QQuickItem* input(QQuickItem* field) { return field->findChild<QQuickItem*>(QStringLiteral("fieldInput")); }

  // QVERIFY here only leaves this helper: the failure is recorded, but the calling test goes on.
  void focus(QQuickItem* field) {
    QQuickItem* text = input(field);
    QVERIFY(text);
    text->forceActiveFocus();
    QVERIFY(text->hasActiveFocus());
  }

  std::unique_ptr<KitScene> scene_;
};

KESTRIX_GUI_TEST(TestFieldsQml)

}  // namespace tst_fields_qml

#include "tst_fields_qml.moc"
