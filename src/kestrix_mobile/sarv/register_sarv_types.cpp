#include "kestrix_mobile/sarv/register_sarv_types.h"

#include <QQmlEngine>

#include "kestrix_core/sarv/email_sarv_model.h"
#include "kestrix_mobile/sarv/sarv_cubit.h"
#include "kestrix_mobile/sarv/sarv_list_email_state.h"

namespace kestrix::mobile {

void registerSarvTypes() {
  const char* uri = "Kestrix.Sarv";
  const QString provided = QStringLiteral("Provided by AppServices");
  qmlRegisterUncreatableType<SarvCubit>(uri, 1, 0, "SarvCubit", provided);
  qmlRegisterUncreatableType<core::EmailSarvModel>(uri, 1, 0, "EmailSarvModel", provided);
  qmlRegisterUncreatableMetaObject(SarvListEmailStateType::staticMetaObject, uri, 1, 0, "SarvListEmailState",
                                   QStringLiteral("Values only"));
  qmlRegisterUncreatableMetaObject(SarvDestinationType::staticMetaObject, uri, 1, 0, "SarvDestination",
                                   QStringLiteral("Values only"));
}

}  // namespace kestrix::mobile
