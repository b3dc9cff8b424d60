#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/sarv/email_sarv_model.h"
#include "platform/async/clock.h"

namespace kestrix::core {

class SarvApi;
class SarvStorage;

// The monitored addresses in memory, in the order they were added, their items held by the
// storage.
// Models are shared: a screen may keep one after it left the list. listChanged() follows
// every change of the list. Lives on the UI thread.
class SarvModelsCollection : public QObject {
  Q_OBJECT

 public:
  SarvModelsCollection(std::shared_ptr<SarvStorage> storage, std::shared_ptr<SarvApi> api,
                       platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  const QList<std::shared_ptr<EmailSarvModel>>& models() const { return models_; }

  // Stores the item (replacing a stored one of its identifier) and returns the listed model
  // of that identifier, appending a new one when the list has none.
  QCoro::Task<std::shared_ptr<EmailSarvModel>> addModel(EmailSarvDataModel item);
  QCoro::Task<> addAllModels(QList<EmailSarvDataModel> items);
  // Lists a model for every stored item (box order) without writing anything: the start.
  void loadStored();
  // Empties the list, then the storage, then adds the items in order while `stillWanted`
  // holds (a run whose account changed meanwhile stops adding). The list holds every item
  // whatever the box could write (SarvStorage reports what it could not).
  QCoro::Task<> reInit(QList<EmailSarvDataModel> items, std::function<bool()> stillWanted = {});
  // Deletes the model's record, then takes it out of the list.
  QCoro::Task<> remove(std::shared_ptr<EmailSarvModel> model);

 signals:
  void listChanged();

 private:
  std::shared_ptr<EmailSarvModel> listed(const QString& id) const;
  void append(EmailSarvDataModel item);

  std::shared_ptr<SarvStorage> storage_;
  std::shared_ptr<SarvApi> api_;
  platform::Clock& clock_;
  QList<std::shared_ptr<EmailSarvModel>> models_;
};

}  // namespace kestrix::core
