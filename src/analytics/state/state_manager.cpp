/*
 * Builds the client's four persisted slices over one shared store. Each slice gets a key, a pair
 * of JSON converters and a coroutine that gives its first value. init must be called once after
 * construction: it starts every slice, then detaches a coroutine that waits on the slices' ready
 * signals one after another before marking the manager ready.
 */
#include "analytics/state/state_manager.h"

#include <QUuid>
#include <qcoro/qcorosignal.h>

#include "platform/async/detach.h"

namespace kestrix::analytics {
namespace {

QCoro::Task<Filters> noFilters() { co_return Filters{}; }

QCoro::Task<DeepLinkData> emptyDeepLink() { co_return DeepLinkData{}; }

// A first start gets a fresh random anonymous id, written as UUID text without braces.
QCoro::Task<UserInfo> newUser() {
  UserInfo info;
  info.anonymousId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  co_return info;
}

// Skips the wait when the signal has already completed, so a slice that loaded before this point
// does not leave the coroutine waiting for an emission.
QCoro::Task<> awaitSignal(platform::CompletionSignal& signal) {
  if (!signal.isCompleted()) co_await qCoro(&signal, &platform::CompletionSignal::completed);
}

}  // namespace

StateManager::StateManager(std::shared_ptr<Store> store, Configuration configuration,
                           ContextMaker makeFirstContext)
    : configuration_(std::move(configuration)),
      filters_(QStringLiteral("filters"), store, filtersToJson, filtersFromJson, noFilters),
      deepLinkData_(
          QStringLiteral("deepLinkData"), store,
          [](const DeepLinkData& data) { return data.toJson(); }, DeepLinkData::fromJson,
          emptyDeepLink),
      userInfo_(
          QStringLiteral("userInfo"), store, [](const UserInfo& info) { return info.toJson(); },
          UserInfo::fromJson, newUser),
      context_(
          QStringLiteral("context"), store, [](const Context& context) { return context.toJson(); },
          Context::fromJson, std::move(makeFirstContext)) {}

void StateManager::init(PersistedStateBase::ErrorHandler onStorageError) {
  filters_.init(onStorageError);
  deepLinkData_.init(onStorageError);
  userInfo_.init(onStorageError);
  context_.init(onStorageError);
  detach(becomeReady(), QStringLiteral("analytics state ready"));
}

// Waiting in sequence costs no extra time overall, because init has already started every slice
// and they load meanwhile; the wait ends with the slowest one.
QCoro::Task<> StateManager::becomeReady() {
  co_await awaitSignal(filters_.readySignal());
  co_await awaitSignal(deepLinkData_.readySignal());
  co_await awaitSignal(userInfo_.readySignal());
  co_await awaitSignal(context_.readySignal());
  ready_ = true;
  readySignal_.complete();
}

}  // namespace kestrix::analytics
