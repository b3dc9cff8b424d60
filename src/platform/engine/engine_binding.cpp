/*
 * Allows one live EngineBinding at a time through a file-level pointer that the constructor sets
 * and the destructor clears; instance() and exists() read that pointer. The binding keeps the
 * host's Setup, shows the root through showRoot, and passes each lifecycle state to the registered
 * observers.
 */
#include "platform/engine/engine_binding.h"

#include <algorithm>
#include <stdexcept>

#include "platform/lifecycle/lifecycle_observer.h"

namespace kestrix::platform {
namespace {
// Points at the live binding or is null; only the constructor and destructor write it.
EngineBinding* current = nullptr;
}

EngineBinding::EngineBinding(Setup setup, QObject* parent) : QObject(parent), setup_(std::move(setup)) {
  // dataDirectory and startUpTrace may be empty; only these four are required.
  if (!setup_.qmlEngine || !setup_.messenger || !setup_.secureStore || !setup_.showRoot) {
    throw std::invalid_argument(
        "EngineBinding needs a QML engine, a messenger, a secure store and a way to show the root");
  }
  // Checked after the Setup is validated, so a rejected binding never becomes current. Once the
  // first binding is destroyed, a new one can be created.
  if (current) throw std::logic_error("An EngineBinding exists already");
  current = this;
}

EngineBinding::~EngineBinding() {
  // Clears the pointer only while it still points at this object.
  if (current == this) current = nullptr;
}

EngineBinding& EngineBinding::instance() {
  if (!current) throw std::logic_error("The engine binding is not initialized");
  return *current;
}

bool EngineBinding::exists() { return current != nullptr; }

void EngineBinding::runApp(const QUrl& rootComponent) {
  // Set before showRoot runs, so hasRunApp() is true even when showRoot throws.
  hasRunApp_ = true;
  setup_.showRoot(rootComponent);
}

void EngineBinding::addObserver(LifecycleObserver* observer) {
  // A repeated add is ignored, so each observer hears each change once.
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

// std::erase removes every match; an observer that was never added is a no-op.
void EngineBinding::removeObserver(LifecycleObserver* observer) { std::erase(observers_, observer); }

void EngineBinding::handleAppLifecycleStateChanged(AppLifecycleState state) {
  // The state is stored before anyone is told, so observers that read lifecycleState() see the new
  // value.
  lifecycleState_ = state;
  // The loop runs over a copy, so an observer may add or remove observers, itself included, during
  // its callback. Observers removed in that way still hear this change.
  const auto observers = observers_;
  for (LifecycleObserver* observer : observers) observer->didChangeAppLifecycleState(state);
}

}  // namespace kestrix::platform
