/*
 * Opens the support sheet from QML and registers the Kestrix.Support module. Each open builds a
 * new EmailSupportModel over the shared launcher, clipboard and configured address, pushes it as a
 * modal sheet together with the localization, and parents the model to the resulting route.
 * registerSupportTypes registers the module's types once per process and, when given an opener,
 * exposes it as the EmailSupport singleton.
 */
#include "kestrix_mobile/support/email_support.h"

#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>
#include <mutex>

#include "kestrix_mobile/support/email_support_model.h"
#include "kestrix_mobile/support/modal_sheet.h"
#include "kestrix_mobile/support/support_settings.h"
#include "l10n/localization_scope.h"
#include "platform/navigation/route.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

EmailSupport::EmailSupport(platform::UrlLauncher& launcher, platform::Clipboard& clipboard,
                           l10n::LocalizationScope& localization, QObject* parent)
    : QObject(parent), launcher_(launcher), clipboard_(clipboard), localization_(localization) {}

platform::Route* EmailSupport::open(QQuickItem* context) {
  // The model starts with no parent; who owns it is settled below, once the push's outcome is
  // known.
  auto* model = new EmailSupportModel(launcher_, clipboard_, support_settings::supportEmailAddress());
  // The barrier is black at 54% opacity.
  platform::Route* route = pushModalSheet(
      context, QUrl(QStringLiteral("qrc:/Kestrix/Support/EmailSupportPage.qml")), QStringLiteral("EmailSupport"),
      {{QStringLiteral("model"), QVariant::fromValue(model)},
       {QStringLiteral("localization"), QVariant::fromValue(&localization_)}},
      QColor::fromRgbF(0, 0, 0, 0.54f));
  // The sheet's state lives as long as its route.
  if (route) {
    model->setParent(route);
  } else {
    // No route means there was no navigator around `context`; nothing else holds the model, so it
    // is freed here.
    delete model;
  }
  return route;
}

void registerSupportTypes(EmailSupport* support) {
  static std::once_flag once;
  // Type registration runs only once, even when called again, for example first by
  // registerSystemCheckTypes with null and later with the App's opener.
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.Support";
    shared_ui::registerSharedUiTypes();
    qmlRegisterUncreatableType<EmailSupportModel>(uri, 1, 0, "EmailSupportModel",
                                                  QStringLiteral("Made by EmailSupport.open"));
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/Support"));
  });
  // A null opener stops after the types, so only callers that pass an opener register the
  // singleton.
  if (!support) return;
  // Every engine of the process (the App has one) gets the same opener, which stays C++'s.
  QQmlEngine::setObjectOwnership(support, QQmlEngine::CppOwnership);
  // This runs on every non-null call, outside the once flag; the provider hands the same pointer
  // to each engine that asks.
  qmlRegisterSingletonType<EmailSupport>("Kestrix.Support", 1, 0, "EmailSupport",
                                         [support](QQmlEngine*, QJSEngine*) -> QObject* { return support; });
}

}  // namespace kestrix::mobile
