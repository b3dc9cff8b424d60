#include "kestrix_core/sarv/sarv_storage.h"

#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"

namespace kestrix::core {

SarvStorage::SarvStorage(platform::Box<EmailSarvDataModel> box) : box_(std::move(box)) {}

QCoro::Task<bool> SarvStorage::addItem(EmailSarvDataModel item) {
  try {
    if (box_.get(item.id) == item) co_return false;
    const QString id = item.id;
    co_await box_.put(id, std::move(item));
    co_return true;
  } catch (...) {
    captureException(std::current_exception());
  }
  co_return false;
}

QCoro::Task<> SarvStorage::deleteItem(QString id) {
  try {
    if (box_.containsKey(id)) co_await box_.remove(id);
  } catch (...) {
    captureException(std::current_exception());
  }
}

QCoro::Task<> SarvStorage::clear() { co_await box_.clear(); }

EmailSarvDataModel SarvStorage::getLocalState(const QString& id) const {
  std::optional<EmailSarvDataModel> item = find(id);
  if (!item) throw std::runtime_error("Failed get EmailSarvLocalDataModel by id " + id.toStdString());
  return std::move(*item);
}

std::optional<EmailSarvDataModel> SarvStorage::find(const QString& id) const { return box_.get(id); }

QCoro::Task<> SarvStorage::setIsVerified(QString id) {
  const EmailSarvDataModel verified = getLocalState(id).copyWithVerified();
  co_await box_.put(id, verified);
}

QList<EmailSarvDataModel> SarvStorage::getEmailModels() const { return box_.values(); }

}  // namespace kestrix::core
