/*
 * Keeps the scan items in a std::map loaded once from the box, serving every read from it. Each
 * change updates the map first and then the box through keep(), remove or clear. Box failures are
 * caught and reported, so the map keeps the change.
 */
#include "kestrix_core/sarv/sarv_storage.h"

#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"

namespace kestrix::core {

SarvStorage::SarvStorage(platform::Box<EmailSarvDataModel> box) : box_(std::move(box)) {
  for (const auto& [key, item] : box_) items_.insert_or_assign(key, item);
}

QCoro::Task<bool> SarvStorage::keep(EmailSarvDataModel item) {
  try {
    // An item equal to the one already in the box is not rewritten, and false tells the caller
    // nothing was written.
    if (box_.get(item.id) == item) co_return false;
    const QString id = item.id;
    co_await box_.put(id, std::move(item));
    co_return true;
  } catch (...) {
    captureException(std::current_exception());
  }
  co_return false;
}

QCoro::Task<bool> SarvStorage::addItem(EmailSarvDataModel item) {
  items_.insert_or_assign(item.id, item);
  co_return co_await keep(std::move(item));
}

QCoro::Task<> SarvStorage::deleteItem(QString id) {
  items_.erase(id);
  try {
    // Removing is attempted only for a key the box holds.
    if (box_.containsKey(id)) co_await box_.remove(id);
  } catch (...) {
    captureException(std::current_exception());
  }
}

QCoro::Task<> SarvStorage::clear() {
  items_.clear();
  try {
    co_await box_.clear();
  } catch (...) {
    captureException(std::current_exception());
  }
}

EmailSarvDataModel SarvStorage::getLocalState(const QString& id) const {
  std::optional<EmailSarvDataModel> item = find(id);
  if (!item) throw std::runtime_error("Failed get EmailSarvLocalDataModel by id " + id.toStdString());
  return std::move(*item);
}

std::optional<EmailSarvDataModel> SarvStorage::find(const QString& id) const {
  const auto held = items_.find(id);
  if (held == items_.end()) return std::nullopt;
  return held->second;
}

QCoro::Task<> SarvStorage::setIsVerified(QString id) {
  // getLocalState() throws for an unknown id before anything changes.
  EmailSarvDataModel verified = getLocalState(id).copyWithVerified();
  items_.insert_or_assign(id, verified);
  co_await keep(std::move(verified));
}

QList<EmailSarvDataModel> SarvStorage::getEmailModels() const {
  QList<EmailSarvDataModel> items;
  for (const auto& [key, item] : items_) items.append(item);
  return items;
}

}  // namespace kestrix::core
