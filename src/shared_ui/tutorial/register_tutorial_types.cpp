/*
 * Registers the tutorial types under Kestrix.SharedUi 1.0: the cubit and the description as
 * creatable types, TutorialEvents as a singleton.
 */
#include "shared_ui/tutorial/register_tutorial_types.h"

#include <QQmlEngine>

#include "shared_ui/tutorial/tutorial_cubit.h"
#include "shared_ui/tutorial/tutorial_description.h"
#include "shared_ui/tutorial/tutorial_events.h"

namespace kestrix::shared_ui {

void registerTutorialTypes() {
  qmlRegisterType<TutorialCubit>("Kestrix.SharedUi", 1, 0, "TutorialCubit");
  qmlRegisterType<TutorialDescription>("Kestrix.SharedUi", 1, 0, "TutorialDescription");
  // The engine calls this factory to create the singleton and takes ownership of the new object.
  qmlRegisterSingletonType<TutorialEvents>("Kestrix.SharedUi", 1, 0, "TutorialEvents",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new TutorialEvents; });
}

}  // namespace kestrix::shared_ui
