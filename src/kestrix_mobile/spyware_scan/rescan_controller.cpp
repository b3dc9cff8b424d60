/*
 * Runs one rescan for each rescan page. componentComplete starts run() only if a cubit is set by
 * then; a cubit set later starts nothing.
 */
#include "kestrix_mobile/spyware_scan/rescan_controller.h"

#include "kestrix_core/common/cancellation_token.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_cubit.h"
#include "platform/async/clock.h"
#include "platform/async/detach.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::mobile {

RescanController::RescanController(QObject* parent) : QObject(parent) {}

void RescanController::setCubit(SpywareScanCubit* cubit) {
  if (cubit_ == cubit) return;
  cubit_ = cubit;
  emit cubitChanged();
}

void RescanController::componentComplete() {
  if (cubit_) detach(run(), QStringLiteral("rescan page"));
}

QCoro::Task<> RescanController::run() {
  QPointer<RescanController> self(this);
  platform::Clock& clock = shared_ui::uiClock(this);
  const auto started = clock.monotonicNow();
  try {
    co_await cubit_->repository().scanWithEvent(std::make_shared<core::CancellationToken>());
  } catch (...) {
    // Reported by the repository as "SpywareRescanError".
  }
  // If the page was destroyed during the rescan, nothing more happens.
  if (!self) co_return;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock.monotonicNow() - started);
  // Pads the wait up to kMinimumTime. For example, a rescan of 1200 ms sleeps another 1800 ms, and
  // one of 5 s emits at once.
  if (elapsed < kMinimumTime) co_await clock.sleep(kMinimumTime - elapsed);
  if (self) emit finished();
}

}  // namespace kestrix::mobile
