/*
 * Keeps the in-memory list of `EmailSarvModel` objects in step with `SarvStorage`. Each add writes
 * the item to storage first and lists a new model only for an identifier not yet listed, so the
 * list never holds two models for one identifier. Models share the collection's storage, API and
 * clock, so they read from the same store the collection writes. `reInit` and `remove` await
 * storage and use a `QPointer` to stop touching a collection destroyed meanwhile.
 */
#include "kestrix_core/sarv/sarv_models_collection.h"

#include <QPointer>

#include "kestrix_core/sarv/sarv_storage.h"

namespace kestrix::core {

SarvModelsCollection::SarvModelsCollection(std::shared_ptr<SarvStorage> storage, std::shared_ptr<SarvApi> api,
                                           platform::Clock& clock, QObject* parent)
    : QObject(parent), storage_(std::move(storage)), api_(std::move(api)), clock_(clock) {}

std::shared_ptr<EmailSarvModel> SarvModelsCollection::listed(const QString& id) const {
  for (const auto& model : models_) {
    if (model->id() == id) return model;
  }
  return nullptr;
}

void SarvModelsCollection::append(EmailSarvDataModel item) {
  models_.append(std::make_shared<EmailSarvModel>(std::move(item), storage_, api_, clock_));
  emit listChanged();
}

QCoro::Task<std::shared_ptr<EmailSarvModel>> SarvModelsCollection::addModel(EmailSarvDataModel item) {
  co_await storage_->addItem(item);
  // A second add of a listed identifier only rewrites the stored item. The listed model picks up
  // the new values on its next read from storage.
  if (std::shared_ptr<EmailSarvModel> existing = listed(item.id)) co_return existing;
  append(std::move(item));
  std::shared_ptr<EmailSarvModel> added = models_.last();  // GCC 12 would move out of the list
  co_return added;
}

QCoro::Task<> SarvModelsCollection::addAllModels(QList<EmailSarvDataModel> items) {
  for (EmailSarvDataModel& item : items) co_await addModel(std::move(item));
}

void SarvModelsCollection::loadStored() {
  for (EmailSarvDataModel& item : storage_->getEmailModels()) {
    if (!listed(item.id)) append(std::move(item));
  }
}

QCoro::Task<> SarvModelsCollection::reInit(QList<EmailSarvDataModel> items, std::function<bool()> stillWanted) {
  QPointer<SarvModelsCollection> self(this);
  // The list goes first, so no screen reads a model whose record is being removed.
  if (!models_.isEmpty()) {
    models_.clear();
    emit listChanged();
  }
  co_await storage_->clear();
  for (EmailSarvDataModel& item : items) {
    // Checked before each add rather than once. A collection destroyed, or an account switched,
    // during a storage write stops the run with the remaining items unadded.
    if (!self || (stillWanted && !stillWanted())) co_return;
    co_await addModel(std::move(item));
  }
}

QCoro::Task<> SarvModelsCollection::remove(std::shared_ptr<EmailSarvModel> model) {
  QPointer<SarvModelsCollection> self(this);
  co_await storage_->deleteItem(model->id());
  // `removeOne` is false when the model is no longer listed, for example after a `reInit` during
  // the delete, and then no signal is sent.
  if (self && models_.removeOne(model)) emit listChanged();
}

}  // namespace kestrix::core
