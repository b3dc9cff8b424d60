#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace kestrix::mobile {

// The breach list's cards and selection, by breach key (a card's identity), decided apart from
// the screen so the tables can be tested:
// - selection mode is entered with "Select" (nothing selected) or "Select all" (every card);
// - tapping a card in selection mode toggles it; the fix sheet shows while something is
//   selected or a fix runs (`wantsFixSheet`), unless it was closed on its own (the phone's
//   back): then it shows again at the next change of the selection;
// - a fix takes a copy of the selection and locks it until the fix has ended: toggles and
//   new fixes are refused meanwhile;
// - the cards a fix reports fixed leave the list; a key that is no longer there (an
//   overlapping fix already removed it) is skipped, never another card;
// - every fix ends selection mode.
class BreachSelection {
 public:
  enum class Answer { close, select, selectAll, dismissed };

  void setItems(QList<QString> keys);
  const QList<QString>& items() const { return items_; }

  bool selectionMode() const { return selectionMode_; }
  bool allSelected() const { return allSelected_; }
  bool fixing() const { return fixing_; }
  bool isSelected(const QString& key) const { return selected_.contains(key); }
  int selectedCount() const { return int(selected_.size()); }
  bool wantsFixSheet() const { return !fixSheetClosed_ && (fixing_ || (selectionMode_ && !selected_.isEmpty())); }

  // The select-mode sheet's answer; only select and select-all change anything.
  void answer(Answer answer);
  // Toggles a card in selection mode; false when refused (not in selection mode, a fix
  // runs, or the key is not a card).
  bool toggle(const QString& key);
  // Leaves selection mode and clears the selection (Cancel); refused while a fix runs.
  bool cancel();
  // The fix sheet was closed while the selection stays (the phone's back): it is not wanted
  // until the selection changes; a running fix goes on.
  void closeFixSheet();

  // Starts a fix (of a copy of the selection, or of one card from its details page): false
  // when a fix already runs.
  bool startFix();
  // Ends the running fix with the keys the service marked fixed: those cards leave the
  // list, last first, and the indexes they stood at are answered in removal order.
  QList<int> finishFix(const QList<QString>& fixedKeys);
  // The selection in list order, for the fix sheet's action.
  QList<QString> selectedKeys() const;

 private:
  void exitSelectionMode();
  void selectionChanged();

  QList<QString> items_;
  QSet<QString> selected_;
  bool selectionMode_ = false;
  bool allSelected_ = false;
  bool fixing_ = false;
  bool fixSheetClosed_ = false;
};

}  // namespace kestrix::mobile
