#pragma once

#include "platform/state/cubit.h"
#include "shared_ui/tutorial/tutorial_state.h"

namespace kestrix::shared_ui {

// The state holder of one showing of a tutorial, created with the number of step pages on
// page 0 and dropped with the sheet (in QML: TutorialCubit { pageCount: 6 }; setting the
// page count starts again on page 0). The next-step button asks isLastStep() and closes the
// sheet instead of moving past the last page; nextPage() itself does not check.
class TutorialCubit : public platform::Cubit<TutorialState> {
  Q_OBJECT
  Q_PROPERTY(int pageCount READ pageCount WRITE setPageCount NOTIFY stateChanged)
  Q_PROPERTY(int currentPage READ currentPage NOTIFY stateChanged)
  Q_PROPERTY(bool lastStep READ isLastStep NOTIFY stateChanged)

 public:
  explicit TutorialCubit(int pageCount = 0, QObject* parent = nullptr);

  Q_INVOKABLE void nextPage();
  // True exactly on the page pageCount - 1 (a page past it is not the last step).
  Q_INVOKABLE bool isLastStep() const;

  int pageCount() const { return state().pageCount; }
  void setPageCount(int pageCount);
  int currentPage() const { return state().currentPage; }
};

}  // namespace kestrix::shared_ui
