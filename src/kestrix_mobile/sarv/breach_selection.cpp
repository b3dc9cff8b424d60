/*
 * Implements the breach-list selection state: the current card keys, the selected set, and the
 * flags for selection mode, select-all, a running fix and a closed fix sheet. Every method that
 * alters the selection funnels through selectionChanged, which lets a closed fix sheet show again.
 * exitSelectionMode is the single path out of selection mode, used by both cancel and finishFix.
 */
#include "kestrix_mobile/sarv/breach_selection.h"

namespace kestrix::mobile {

void BreachSelection::setItems(QList<QString> keys) {
  items_ = std::move(keys);
  QSet<QString> kept;
  for (const QString& key : std::as_const(items_))
    if (selected_.contains(key)) kept.insert(key);
  // The sheet flag resets only when a dropped card actually shrinks the selection.
  if (kept.size() != selected_.size()) selectionChanged();
  selected_ = std::move(kept);
}

void BreachSelection::answer(Answer answer) {
  // Close and dismissed leave the state as it is, and so does any answer while a fix runs.
  if (fixing_ || (answer != Answer::select && answer != Answer::selectAll)) return;
  allSelected_ = answer == Answer::selectAll;
  if (allSelected_)
    for (const QString& key : std::as_const(items_)) selected_.insert(key);
  selectionMode_ = true;
  selectionChanged();
}

bool BreachSelection::toggle(const QString& key) {
  if (!selectionMode_ || fixing_ || !items_.contains(key)) return false;
  // QSet::remove reports whether the key was there; when it was not, the key is added instead.
  if (!selected_.remove(key)) selected_.insert(key);
  selectionChanged();
  return true;
}

bool BreachSelection::cancel() {
  // Cancel also succeeds outside selection mode, where it only clears state.
  if (fixing_) return false;
  exitSelectionMode();
  return true;
}

void BreachSelection::closeFixSheet() { fixSheetClosed_ = true; }

bool BreachSelection::startFix() {
  // startFix does not look at the selection; the caller decides what is fixed.
  if (fixing_) return false;
  fixing_ = true;
  return true;
}

QList<int> BreachSelection::finishFix(const QList<QString>& fixedKeys) {
  QList<int> removed;
  // Walking the keys backwards removes the last named card first; a key already gone is skipped
  // without touching another card.
  for (auto it = fixedKeys.crbegin(); it != fixedKeys.crend(); ++it) {
    const int index = int(items_.indexOf(*it));
    if (index < 0) continue;
    items_.removeAt(index);
    removed.append(index);
  }
  // The fix ends and selection mode ends with it, even when no key was found.
  fixing_ = false;
  exitSelectionMode();
  return removed;
}

QList<QString> BreachSelection::selectedKeys() const {
  QList<QString> keys;
  for (const QString& key : items_)
    if (selected_.contains(key)) keys.append(key);
  return keys;
}

void BreachSelection::exitSelectionMode() {
  selected_.clear();
  selectionMode_ = false;
  allSelected_ = false;
  selectionChanged();
}

// Any real change of the selection lets a fix sheet the user closed show again.
void BreachSelection::selectionChanged() { fixSheetClosed_ = false; }

}  // namespace kestrix::mobile
