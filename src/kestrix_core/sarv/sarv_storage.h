#pragma once

#include <QList>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"
#include "platform/storage/box.h"

namespace kestrix::core {

// The scan items kept on the device: the box "sarv_box_key" of EmailSarvDataModel records,
// keyed by scan-item identifier. Writes and deletes report their failures to the crash
// reporter and do not throw; clear(), getLocalState() and setIsVerified() throw.
class SarvStorage {
 public:
  static constexpr char kBoxName[] = "sarv_box_key";

  explicit SarvStorage(platform::Box<EmailSarvDataModel> box);

  // Stores the item under its identifier; a stored item of that identifier is replaced (a
  // fresh scan result is newer). False when nothing was written: the same item was stored
  // already, or the write failed.
  QCoro::Task<bool> addItem(EmailSarvDataModel item);
  QCoro::Task<> deleteItem(QString id);
  QCoro::Task<> clear();
  // The stored item; throws std::runtime_error "Failed get EmailSarvLocalDataModel by id <id>"
  // when there is none.
  EmailSarvDataModel getLocalState(const QString& id) const;
  std::optional<EmailSarvDataModel> find(const QString& id) const;
  // Replaces the stored item by its verified copy; throws like getLocalState().
  QCoro::Task<> setIsVerified(QString id);
  // Every stored item, in box order.
  QList<EmailSarvDataModel> getEmailModels() const;

 private:
  platform::Box<EmailSarvDataModel> box_;
};

}  // namespace kestrix::core
