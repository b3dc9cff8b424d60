/*
 * Keeps the page count and current page in one state value; every change emits a whole new state,
 * and a new page count restarts at page 0.
 */
#include "shared_ui/tutorial/tutorial_cubit.h"

namespace kestrix::shared_ui {

TutorialCubit::TutorialCubit(int pageCount, QObject* parent)
    : platform::Cubit<TutorialState>(TutorialState{pageCount, 0}, parent) {}

void TutorialCubit::setPageCount(int pageCount) { emitState(TutorialState{pageCount, 0}); }

void TutorialCubit::nextPage() { emitState(state().copyWith(state().currentPage + 1)); }

bool TutorialCubit::isLastStep() const { return state().currentPage == state().pageCount - 1; }

}  // namespace kestrix::shared_ui
