/*
 * Exposes the breach maps as a QML list model and forwards every selection gesture to a
 * BreachSelection, which owns the rules. breaches_ and the selection's keys are built together in
 * setItems and shrink together in finishFix, so a row index means the same card in both. After
 * each change that can move the selection, refreshSelected repaints the selected role of every row
 * and emits changed for the properties.
 */
#include "kestrix_mobile/sarv/breach_list_model.h"

namespace kestrix::mobile {
namespace {

QString keyOf(const QVariantMap& breach) { return breach.value(QStringLiteral("key")).toString(); }

BreachSelection::Answer toAnswer(int sheetAnswer) {
  switch (sheetAnswer) {
    case BreachListModel::Select:
      return BreachSelection::Answer::select;
    case BreachListModel::SelectAll:
      return BreachSelection::Answer::selectAll;
    case BreachListModel::Close:
      return BreachSelection::Answer::close;
    default:
      // Dismissed and any unknown number become dismissed, which BreachSelection::answer ignores.
      return BreachSelection::Answer::dismissed;
  }
}

}  // namespace

int BreachListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(breaches_.size());
}

QVariant BreachListModel::data(const QModelIndex& index, int role) const {
  // The explicit row bound keeps a stale index from reaching at().
  if (!index.isValid() || index.row() >= breaches_.size()) return {};
  const QVariantMap& breach = breaches_.at(index.row());
  if (role == BreachRole) return breach;
  if (role == SelectedRole) return selection_.isSelected(keyOf(breach));
  return {};
}

QHash<int, QByteArray> BreachListModel::roleNames() const {
  return {{BreachRole, "breach"}, {SelectedRole, "selected"}};
}

void BreachListModel::setItems(const QVariantList& breaches) {
  beginResetModel();
  breaches_.clear();
  QList<QString> keys;
  for (const QVariant& breach : breaches) {
    breaches_.append(breach.toMap());
    // The keys are taken in row order, so the selection's items_ matches breaches_ index for
    // index.
    keys.append(keyOf(breaches_.back()));
  }
  // Selected keys that are no longer in the list are dropped by the selection.
  selection_.setItems(std::move(keys));
  endResetModel();
  emit changed();
}

void BreachListModel::answer(int sheetAnswer) {
  selection_.answer(toAnswer(sheetAnswer));
  refreshSelected();
}

bool BreachListModel::toggle(const QString& key) {
  if (!selection_.toggle(key)) return false;
  refreshSelected();
  return true;
}

bool BreachListModel::cancel() {
  if (!selection_.cancel()) return false;
  refreshSelected();
  return true;
}

void BreachListModel::closeFixSheet() {
  selection_.closeFixSheet();
  // Only the sheet flag changed, so no row needs repainting.
  emit changed();
}

QVariantList BreachListModel::startFix(const QVariantList& keys) {
  // With no keys the current selection is fixed; given keys (one card from its details) bypass the
  // selection but still lock it.
  const QList<QString> chosen = keys.isEmpty() ? selection_.selectedKeys() : [&keys] {
    QList<QString> given;
    for (const QVariant& key : keys) given.append(key.toString());
    return given;
  }();
  // An empty choice starts no fix, and a running fix makes this return nothing.
  if (chosen.isEmpty() || !selection_.startFix()) return {};
  emit changed();
  QVariantList breaches;
  // A key with no card gives an empty map in the result.
  for (const QString& key : chosen) breaches.append(breachOf(key));
  return breaches;
}

void BreachListModel::finishFix(const QVariantList& fixedKeys) {
  QList<QString> keys;
  for (const QVariant& key : fixedKeys) keys.append(key.toString());
  // The indexes arrive in removal order against the shrinking list; e.g. rows [a,b,c] fixed [a,c]
  // give 2 then 0, so each removeAt hits the same card the selection removed.
  for (int index : selection_.finishFix(keys)) {
    beginRemoveRows({}, index, index);
    breaches_.removeAt(index);
    endRemoveRows();
  }
  refreshSelected();
}

QVariantMap BreachListModel::breachOf(const QString& key) const {
  for (const QVariantMap& breach : breaches_)
    if (keyOf(breach) == key) return breach;
  return {};
}

void BreachListModel::refreshSelected() {
  // One range for all rows, because select-all, cancel and a finished fix can change every row's
  // selected flag.
  if (!breaches_.isEmpty()) emit dataChanged(index(0), index(int(breaches_.size()) - 1), {SelectedRole});
  emit changed();
}

}  // namespace kestrix::mobile
