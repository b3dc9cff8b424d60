#pragma once

#include <QList>
#include <QString>
#include <map>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"
#include "platform/storage/box.h"

namespace kestrix::core {

// The scan items the App holds, keyed by scan-item identifier: in memory, and kept in the box
// "sarv_box_key" so that a start lists them before the service answers. Memory holds what was
// read: every change is made there first, then written to the box, and a box write or delete
// that fails is reported to the crash reporter and changes nothing in memory (a full disk
// never drops an address the service listed). Every read is served from memory.
class SarvStorage {
 public:
  static constexpr char kBoxName[] = "sarv_box_key";

  // Holds what the box holds.
  explicit SarvStorage(platform::Box<EmailSarvDataModel> box);

  // Holds the item under its identifier, replacing a held item of that identifier (a fresh
  // scan result is newer). False when the box was not written: it holds the same item
  // already, or the write failed.
  QCoro::Task<bool> addItem(EmailSarvDataModel item);
  QCoro::Task<> deleteItem(QString id);
  QCoro::Task<> clear();
  // The held item; throws std::runtime_error "Failed get EmailSarvLocalDataModel by id <id>"
  // when there is none.
  EmailSarvDataModel getLocalState(const QString& id) const;
  std::optional<EmailSarvDataModel> find(const QString& id) const;
  // Replaces the held item by its verified copy; throws like getLocalState().
  QCoro::Task<> setIsVerified(QString id);
  // Every held item, in the box's key order.
  QList<EmailSarvDataModel> getEmailModels() const;

 private:
  // Writes `item` to the box unless it holds it already; false when it did not write it.
  QCoro::Task<bool> keep(EmailSarvDataModel item);

  platform::Box<EmailSarvDataModel> box_;
  std::map<platform::BoxKey, EmailSarvDataModel> items_;
};

}  // namespace kestrix::core
