#include "shared_ui/tutorial/register_tutorial_types.h"

#include <QQmlEngine>

#include "shared_ui/tutorial/tutorial_cubit.h"
#include "shared_ui/tutorial/tutorial_description.h"

namespace kestrix::shared_ui {

void registerTutorialTypes() {
  qmlRegisterType<TutorialCubit>("Kestrix.SharedUi", 1, 0, "TutorialCubit");
  qmlRegisterType<TutorialDescription>("Kestrix.SharedUi", 1, 0, "TutorialDescription");
}

}  // namespace kestrix::shared_ui
