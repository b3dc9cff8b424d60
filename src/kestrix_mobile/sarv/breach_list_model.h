#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>

#include "kestrix_mobile/sarv/breach_selection.h"

namespace kestrix::mobile {

// The cards of the breach list for QML, with the selection rules of BreachSelection. Each
// card is a map of the breach's fields (wire names, plus "masked_card") with its identity
// under "key". Roles: `breach` (the map), `selected`. Cards a fix reports fixed leave through
// rowsRemoved, so the list animates their removal.
class BreachListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ rowCount NOTIFY changed)
  Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY changed)
  Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
  Q_PROPERTY(bool fixing READ fixing NOTIFY changed)
  Q_PROPERTY(bool wantsFixSheet READ wantsFixSheet NOTIFY changed)

 public:
  enum Role { BreachRole = Qt::UserRole + 1, SelectedRole };
  // The select-mode sheet's answers as QML passes them (ModalPopupResponse's indexes; -1
  // when the sheet was dismissed otherwise).
  enum SheetAnswer { Close = 0, Select = 1, SelectAll = 2, Dismissed = -1 };
  Q_ENUM(SheetAnswer)

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  bool selectionMode() const { return selection_.selectionMode(); }
  bool allSelected() const { return selection_.allSelected(); }
  bool fixing() const { return selection_.fixing(); }
  bool wantsFixSheet() const { return selection_.wantsFixSheet(); }

  Q_INVOKABLE void setItems(const QVariantList& breaches);
  Q_INVOKABLE void answer(int sheetAnswer);
  Q_INVOKABLE bool toggle(const QString& key);
  Q_INVOKABLE bool cancel();
  // The fix sheet was closed on its own (the phone's back); it shows again at the next change
  // of the selection.
  Q_INVOKABLE void closeFixSheet();
  // The selection's cards in list order, or none when a fix already runs (then the fix is
  // started and the selection locked until finishFix).
  Q_INVOKABLE QVariantList startFix(const QVariantList& keys = {});
  Q_INVOKABLE void finishFix(const QVariantList& fixedKeys);
  Q_INVOKABLE QVariantMap breachOf(const QString& key) const;

 signals:
  void changed();

 private:
  void refreshSelected();

  QList<QVariantMap> breaches_;
  BreachSelection selection_;
};

}  // namespace kestrix::mobile
