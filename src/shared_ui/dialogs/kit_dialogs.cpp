/*
 * Opens the kit's dialogs, sheets and screen blocker by building routes with DialogRoutes that
 * point at QML pages in the kit's resources, then pushing them without waiting. Alert-style and
 * custom dialogs go on the navigator from Navigator::of, and alerts also carry the asker's theme
 * and a popup-shown event. Sheets and the blocker go on the navigator SheetHost picks. Surfaces
 * opened from an item, apart from the blocker, close with that item. The blocker stays until its
 * operation ends, then pops its own route once it is on top.
 */
#include "shared_ui/dialogs/kit_dialogs.h"

#include <QQmlEngine>

#include <qcoro/qcorosignal.h>

#include "platform/async/detach.h"
#include "platform/navigation/navigator.h"
#include "shared_ui/dialogs/dialog_routes.h"
#include "shared_ui/dialogs/popup_events.h"
#include "shared_ui/dialogs/sheet_host.h"
#include "shared_ui/js_bridge/js_callback.h"
#include "shared_ui/theme/theme_scope.h"

namespace kestrix::shared_ui {
namespace {

using platform::Navigator;
using platform::Route;

// For example, "AlertDialogPage.qml" becomes qrc:/Kestrix/SharedUi/AlertDialogPage.qml.
QUrl kitPage(const char* file) { return QUrl(QStringLiteral("qrc:/Kestrix/SharedUi/%1").arg(QLatin1String(file))); }

// Puts the route on the navigator; the push runs on by itself and the route reports its end.
Route* push(Navigator* navigator, std::unique_ptr<Route> route) {
  // With no navigator, the route is destroyed with its unique_ptr and null is returned, which the
  // callers pass on.
  if (!navigator) return nullptr;
  // The raw pointer is taken before ownership moves into the push, so it stays usable only while
  // the navigator keeps the route.
  Route* pushed = route.get();
  detach(navigator->push(std::move(route)), QStringLiteral("kit dialog"));
  return pushed;
}

// A surface opened from a page closes when that page leaves or the item that asked for it
// goes: what it shows may come from the page's components, whose handlers stop with the page.
Route* closeWithAsker(QQuickItem* context, Route* surface) {
  // A null surface passes straight through, so callers can chain this after a failed push.
  if (surface) surface->closeWith(context);
  return surface;
}

Route* pushAlert(QQuickItem* context, const QString& popupName, QVariantMap arguments) {
  Navigator* root = Navigator::of(context, true);
  if (!root) return nullptr;
  PopupEvents::track(PopupEvents::shownName(popupName));
  // arguments is taken by value, so adding popupName and the theme entries never changes the
  // caller's map.
  arguments.insert(QStringLiteral("popupName"), popupName);
  // The dialog shows in the theme of the place it was opened from.
  if (ThemeScope* scope = ThemeScope::of(context)) {
    arguments.insert(QStringLiteral("theme"), QVariant::fromValue(scope->theme()));
    arguments.insert(QStringLiteral("moduleThemes"), scope->moduleThemes());
  }
  return closeWithAsker(context, push(root, DialogRoutes::alertDialog(kitPage("AlertDialogPage.qml"), popupName, arguments)));
}

// Re-checks after every historyChanged. It ends without popping if the navigator or route is
// destroyed, or if the route stops being active, for example because something else popped it.
QCoro::Task<> removeOwnRoute(QPointer<Navigator> navigator, QPointer<Route> route) {
  // Only the top route can be popped: a route pushed above the blocking page (it cannot
  // be tapped, but code may push) is left alone, and the page goes once it is on top.
  while (navigator && route && route->isActive()) {
    if (navigator->currentRoute() == route) {
      navigator->pop();
      co_return;
    }
    co_await qCoro(navigator.data(), &Navigator::historyChanged);
  }
}

QCoro::Task<> blockUntilDone(QPointer<Navigator> navigator, QPointer<Route> route, QCoro::Task<> operation) {
  try {
    // Catching everything here makes sure the route removal below still runs when the operation
    // fails.
    co_await std::move(operation);
  } catch (...) {
    // The failure belongs to the caller's own handling of the operation.
  }
  co_await removeOwnRoute(navigator, route);
}

QCoro::Task<> awaitOperation(QPointer<QQuickItem> context, QJSValue operation) {
  // The item is held as a QPointer, so an item deleted in the meantime reaches awaitJs as null
  // rather than as a dangling pointer.
  co_await awaitJs(context.data(), std::move(operation));
}

}  // namespace

Route* KitDialogs::showKeyboardAlertDialog(QQuickItem* context, QQmlComponent* content, const QString& popupName) {
  return pushAlert(context, popupName, {{QStringLiteral("content"), QVariant::fromValue(content)}});
}

Route* KitDialogs::showAlertDialog(QQuickItem* context, QQmlComponent* content, const QString& popupName) {
  return showKeyboardAlertDialog(context, content, popupName);
}

Route* KitDialogs::showImageDialogWith(QQuickItem* context, const QString& popupName, QVariantMap arguments) {
  // An image dialog is the alert dialog with a fixed content page; the caller's entries carry what
  // that page shows.
  arguments.insert(QStringLiteral("contentUrl"), kitPage("ImageDialogContent.qml").toString());
  return pushAlert(context, popupName, std::move(arguments));
}

Route* KitDialogs::showImageDialog(QQuickItem* context, const QString& image, QQmlComponent* content,
                                   const QString& popupName, const QVariant& imageWidth) {
  return showImageDialogWith(context, popupName,
                             {{QStringLiteral("image"), image},
                              {QStringLiteral("imageWidth"), imageWidth},
                              {QStringLiteral("body"), QVariant::fromValue(content)}});
}

Route* KitDialogs::showImageDialogFile(QQuickItem* context, const QString& image, const QUrl& body,
                                       const QVariantMap& properties, const QString& popupName,
                                       const QVariant& imageWidth) {
  return showImageDialogWith(context, popupName,
                             {{QStringLiteral("image"), image},
                              {QStringLiteral("imageWidth"), imageWidth},
                              {QStringLiteral("bodyUrl"), body.toString()},
                              {QStringLiteral("bodyProperties"), properties}});
}

Route* KitDialogs::showImageTextDialog(QQuickItem* context, const QString& image, const QString& buttonText,
                                       const QString& popupName, const QJSValue& buttonCallback,
                                       const QString& subtitle, const QString& title, const QVariant& subtitleStyle) {
  return showImageDialogWith(context, popupName,
                             {{QStringLiteral("image"), image},
                              {QStringLiteral("bodyUrl"), kitPage("ImageTextDialogBody.qml").toString()},
                              {QStringLiteral("buttonText"), buttonText},
                              {QStringLiteral("buttonCallback"), QVariant::fromValue(buttonCallback)},
                              {QStringLiteral("subtitle"), subtitle},
                              {QStringLiteral("title"), title},
                              {QStringLiteral("subtitleStyle"), subtitleStyle}});
}

Route* KitDialogs::showImageStatefullTextDialog(QQuickItem* context, const QString& buttonText, const QJSValue& action,
                                                const QString& subtitle, const QString& title) {
  // The popup name and image are fixed here whatever the caller passes; only the texts and the
  // action vary.
  return showImageDialogWith(context, QStringLiteral("DeleteSarvEmail"),
                             {{QStringLiteral("image"), QStringLiteral("assets/sarv/lets_verify.png")},
                              {QStringLiteral("bodyUrl"), kitPage("ImageStatefulTextDialogBody.qml").toString()},
                              {QStringLiteral("buttonText"), buttonText},
                              {QStringLiteral("action"), QVariant::fromValue(action)},
                              {QStringLiteral("subtitle"), subtitle},
                              {QStringLiteral("title"), title}});
}

Route* KitDialogs::showRoundedModalBottomSheet(QQuickItem* context, QQmlComponent* child, const QVariant& height) {
  Route* route = push(SheetHost::navigatorFor(context),
                      DialogRoutes::bottomSheet(kitPage("BottomSheetPage.qml"),
                                                {{QStringLiteral("content"), QVariant::fromValue(child)},
                                                 {QStringLiteral("heightFactor"), height.isValid() ? height : 0.9}}));
  // Connected before the caller can connect, so the event precedes the caller's handling.
  if (route) connect(route, &Route::completed, [] { PopupEvents::track(PopupEvents::sheetClosedName()); });
  return closeWithAsker(context, route);
}

QCoro::Task<QVariant> KitDialogs::showRoundedModalBottomSheet(Navigator& navigator, const QUrl& content,
                                                              const QVariantMap& properties, double height) {
  auto route = DialogRoutes::bottomSheet(kitPage("BottomSheetPage.qml"),
                                         {{QStringLiteral("contentUrl"), content},
                                          {QStringLiteral("contentProperties"), properties},
                                          {QStringLiteral("heightFactor"), height}});
  // Connected before the route is moved into the push, while the pointer is still held here.
  connect(route.get(), &Route::completed, [] { PopupEvents::track(PopupEvents::sheetClosedName()); });
  // Returning the push task lets the caller co_await the route's result. Unlike the item overload,
  // no closeWith is set.
  return navigator.push(std::move(route));
}

Route* KitDialogs::showDisableScreenDialog(QQuickItem* context, const QJSValue& operation) {
  Navigator* navigator = SheetHost::navigatorFor(context);
  if (!navigator) return nullptr;
  Route* route = push(navigator, DialogRoutes::blockingPage(kitPage("DisableScreenPage.qml")));
  // The operation runs while the blocker is shown; when it ends, by success or failure, the
  // blocker removes itself.
  detach(blockUntilDone(navigator, route, awaitOperation(context, operation)), QStringLiteral("disable screen"));
  return route;
}

QCoro::Task<> KitDialogs::showDisableScreenDialog(QQuickItem* context, QCoro::Task<> operation) {
  QPointer<Navigator> navigator = SheetHost::navigatorFor(context);
  // Without a navigator the operation still runs, just unblocked, and here its exception reaches
  // the caller, unlike the path through blockUntilDone.
  if (!navigator) {
    co_await std::move(operation);
    co_return;
  }
  QPointer<Route> route = push(navigator, DialogRoutes::blockingPage(kitPage("DisableScreenPage.qml")));
  co_await blockUntilDone(navigator, route, std::move(operation));
}

Route* KitDialogs::showCustomDialog(QQuickItem* context, QQmlComponent* builder) {
  ThemeScope* scope = ThemeScope::of(context);
  // The shared theme's dialogBlur decides both the blur argument and the route type; with no theme
  // scope a default-constructed SharedTheme is used.
  const SharedTheme shared = scope ? scope->shared() : SharedTheme{};
  QVariantMap arguments{{QStringLiteral("content"), QVariant::fromValue(builder)}};
  if (shared.dialogBlur) arguments.insert(QStringLiteral("blur"), QVariant::fromValue(*shared.dialogBlur));
  // Navigator::of may return null, in which case push returns null and so does this method.
  return closeWithAsker(context, push(Navigator::of(context, true),
                                     DialogRoutes::customDialog(kitPage("CustomDialogPage.qml"), arguments,
                                                                shared.dialogBlur.has_value())));
}

void KitDialogs::backClicked(const QString& popupName) const {
  // Only records the back-click event under the popup's name; closing the dialog is left to the
  // caller.
  PopupEvents::track(PopupEvents::backClickedName(popupName));
}

}  // namespace kestrix::shared_ui
