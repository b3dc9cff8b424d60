#pragma once

namespace kestrix::shared_ui {

// The step counter of one tutorial: how many step pages it has and which one shows.
struct TutorialState {
  int pageCount = 0;
  int currentPage = 0;

  TutorialState copyWith(int newCurrentPage) const { return {pageCount, newCurrentPage}; }

  bool operator==(const TutorialState&) const = default;
};

}  // namespace kestrix::shared_ui
