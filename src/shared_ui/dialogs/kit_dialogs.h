#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include "platform/navigation/route.h"

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::shared_ui {

// The kit's modal surfaces; in QML the singleton `Dialogs`. Each function takes an item of
// the caller (its "context"), opens the surface and answers its route, whose
// completed(result) signal tells the result it closed with (undefined when dismissed).
// Null when there is no navigator around `context`.
// - Alert dialogs (popup name = route name, "Show" + name + "Popup" tracked first) go on
//   the root navigator: 54 % black barrier that dismisses, 150 ms fade, a card with 22
//   point corners inset 16 / 40 from the screen edges. `content` may declare
//   `keyboardVisible`, which follows the software keyboard.
// - The image dialog puts `content` 222 points below a purple half-circle header with the
//   picture and a close icon (tracks name + "BackClicked", closes with false).
// - The text dialogs add a title (dark bold 28), a subtitle (`subtitleStyle` or dark 16) and
//   one button with the popup name as its analytics name; the stateful one shows progress
//   while `action` (dialog item to a promise or PendingAction) runs.
// - The bottom sheet goes on the nearest navigator (or the one a SheetHost around
//   `context` names), `height` (fraction of the screen, 0.9
//   unless given) high, #EBEBEE with 20 point top corners; "ModalBottomSheetClosed" is
//   tracked when it closes, however, before the caller hears of it.
// - The blocking page covers the screen of the sheet's navigator until `operation` (a promise, a
//   PendingAction, or a C++ task) ends, successfully or not, then removes its own route.
// - Dialogs and sheets close when the page that asked for them leaves (its route leaves the
//   history) or the asking item goes: the content a page hands over is made in the page's
//   context and stops working with it.
// - The custom dialog follows the shared theme: with a dialog blur, a transparent barrier,
//   a 300 ms transition and the page over the blurred, tinted backdrop; without, a plain
//   dialog.
class KitDialogs : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE kestrix::platform::Route* showKeyboardAlertDialog(QQuickItem* context, QQmlComponent* content,
                                                                const QString& popupName);
  Q_INVOKABLE kestrix::platform::Route* showAlertDialog(QQuickItem* context, QQmlComponent* content,
                                                        const QString& popupName);
  Q_INVOKABLE kestrix::platform::Route* showImageDialog(QQuickItem* context, const QString& image,
                                                        QQmlComponent* content, const QString& popupName,
                                                        const QVariant& imageWidth = QVariant());
  // The image dialog with its body made from the QML file `body` with the initial
  // `properties`, in the dialog's own context: it keeps working when the caller goes.
  Q_INVOKABLE kestrix::platform::Route* showImageDialogFile(QQuickItem* context, const QString& image,
                                                            const QUrl& body, const QVariantMap& properties,
                                                            const QString& popupName,
                                                            const QVariant& imageWidth = QVariant());
  Q_INVOKABLE kestrix::platform::Route* showImageTextDialog(QQuickItem* context, const QString& image,
                                                            const QString& buttonText, const QString& popupName,
                                                            const QJSValue& buttonCallback, const QString& subtitle,
                                                            const QString& title,
                                                            const QVariant& subtitleStyle = QVariant());
  Q_INVOKABLE kestrix::platform::Route* showImageStatefullTextDialog(QQuickItem* context, const QString& buttonText,
                                                                     const QJSValue& action, const QString& subtitle,
                                                                     const QString& title);
  Q_INVOKABLE kestrix::platform::Route* showRoundedModalBottomSheet(QQuickItem* context, QQmlComponent* child,
                                                                    const QVariant& height = QVariant());
  Q_INVOKABLE kestrix::platform::Route* showDisableScreenDialog(QQuickItem* context, const QJSValue& operation);
  Q_INVOKABLE kestrix::platform::Route* showCustomDialog(QQuickItem* context, QQmlComponent* builder);

  // The close icon of an image dialog: tracks name + "BackClicked".
  Q_INVOKABLE void backClicked(const QString& popupName) const;

  // The bottom sheet for C++: the QML file `content`, made with the initial `properties`,
  // in a sheet `height` of the screen high on `navigator`; answers the result the sheet
  // closed with (empty when dismissed), after "ModalBottomSheetClosed" has been tracked.
  static QCoro::Task<QVariant> showRoundedModalBottomSheet(platform::Navigator& navigator, const QUrl& content,
                                                           const QVariantMap& properties, double height = 0.9);

  // The blocking page for an operation of C++; answers when the page has closed.
  static QCoro::Task<> showDisableScreenDialog(QQuickItem* context, QCoro::Task<> operation);

 private:
  static platform::Route* showImageDialogWith(QQuickItem* context, const QString& popupName, QVariantMap arguments);
};

}  // namespace kestrix::shared_ui
