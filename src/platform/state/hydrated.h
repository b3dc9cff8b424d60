#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/async/detach.h"
#include "platform/state/bloc.h"
#include "platform/state/cubit.h"
#include "platform/state/snapshot_store.h"

namespace kestrix::platform {

// Makes a cubit or bloc persistent: at creation it restores the snapshot stored under its
// fixed name (State::fromJson; an unreadable snapshot is reported to the detached-failure
// handler as "snapshot restore of <name>" and the initial state kept), writes the resulting
// state back at once, and writes every later state (State::toJson) in order. A write that
// fails is reported as "snapshot write of <name>"; the store keeps that snapshot for its next
// write. A change that must not show before it is stored goes through emitOnceStored().
template <typename Base, typename State>
class Hydrated : public Base {
 public:
  template <typename... BaseArgs>
  Hydrated(QString storageName, State initial, SnapshotStore* store, BaseArgs&&... baseArgs)
      : Base(std::move(initial), std::forward<BaseArgs>(baseArgs)...),
        storageName_(std::move(storageName)),
        store_(store ? store : SnapshotStore::global()) {
    if (!store_) throw std::logic_error("No snapshot store for " + storageName_.toStdString());
    try {
      if (auto text = store_->read(storageName_)) this->restoreState(decode(*text));
    } catch (...) {
      // Reported here rather than through onError: a holder's own override of it is not
      // callable while the holder is still being constructed.
      reportDetachedFailure(std::current_exception(), QStringLiteral("snapshot restore of ") + storageName_);
    }
    persist(this->state());
  }

  const QString& storageName() const { return storageName_; }

 protected:
  void onChange(const State& current, const State& next) override {
    Base::onChange(current, next);
    persist(next);
  }

  // Applies `change` only once the snapshot of the changed state is stored: written at once,
  // it never waits for a later write. When it cannot be written the state stays as it was,
  // nothing of the change is kept for later, and the failure is thrown. Once it is stored,
  // `change` is applied to the state as it stands then and emitted, and that state's snapshot
  // written as every state's is (so the last write is always the holder's last state).
  QCoro::Task<> emitOnceStored(std::function<State(const State&)> change) {
    const QPointer<StateHolder> self(this);
    const QString json = encode(change(this->state()));
    co_await store_->writeNow(storageName_, json);
    if (self && !this->isClosed()) this->emitState(change(this->state()));
  }

 private:
  static State decode(const QString& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
      throw std::runtime_error("Unreadable snapshot: " + error.errorString().toStdString());
    }
    if (!doc.isObject()) throw std::runtime_error("Unreadable snapshot: not a JSON object");
    return State::fromJson(doc.object());
  }

  static QString encode(const State& state) {
    return QString::fromUtf8(QJsonDocument(state.toJson()).toJson(QJsonDocument::Compact));
  }

  void persist(const State& state) {
    detach(store_->write(storageName_, encode(state)), QStringLiteral("snapshot write of ") + storageName_);
  }

  QString storageName_;
  SnapshotStore* store_;
};

template <typename State>
using HydratedCubit = Hydrated<Cubit<State>, State>;

template <typename Event, typename State>
using HydratedBloc = Hydrated<Bloc<Event, State>, State>;

}  // namespace kestrix::platform
