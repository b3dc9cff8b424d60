// The client's reports of the application's own life: install, update and open at
// start-up, background and foreground, and deep links.
#include "analytics/client/eventline_analytics.h"

#include <algorithm>

#include "analytics/event/event_merge.h"
#include "analytics/native_context/context_from_native.h"
#include "analytics/utils/analytics_log.h"
#include "analytics/utils/bounded_wait.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {

// Subscribes only when lifecycle tracking is configured. Cancelling the old subscription first
// means a repeated call leaves one listener, not two. Each status change is handled in a detached
// task, so the listener returns at once.
void EventlineAnalytics::setupLifecycleEvents() {
  if (!state_.configuration().trackApplicationLifecycleEvents) return;
  lifecycleSubscription_.cancel();
  lifecycleSubscription_ = services_.lifecycle->listen(&lifetime_, [this](AppStatus status) {
    detach(handleAppStateChange(status), QStringLiteral("analytics lifecycle change"));
  });
}

QCoro::Task<> EventlineAnalytics::handleAppStateChange(AppStatus status) {
  // lastStatus_ is updated before any await, so a status that arrives while this change is still
  // waiting is compared with the new value.
  const std::optional<AppStatus> previous = lastStatus_;
  lastStatus_ = status;
  // Only a background-to-foreground change counts as a reopen. The first status after start-up has
  // no previous value, so a first foreground tracks nothing here; the start-up open is tracked by
  // checkInstalledVersion().
  if (previous == AppStatus::background && status == AppStatus::foreground) {
    QCoro::Task<std::shared_ptr<Context>> reading = state_.context().state();
    // The loaded context is discarded. The await only makes sure the stored context has been read
    // before the event is queued.
    co_await std::move(reading);
    trackInBackground(QStringLiteral("Application Opened"), Json::object());
    co_await fetchSettings();
  } else if (previous != AppStatus::background && status == AppStatus::background) {
    detach(track(QStringLiteral("Application Backgrounded")),
           QStringLiteral("analytics track Application Backgrounded"));
  }
}

QCoro::Task<> EventlineAnalytics::checkInstalledVersion() {
  // All three reads are created up front and awaited one after another.
  QCoro::Task<NativeContext> nativeRead = contextSource_.nativeContext();
  QCoro::Task<std::shared_ptr<Context>> storedRead = state_.context().state();
  QCoro::Task<std::shared_ptr<UserInfo>> userRead = state_.userInfo().state();

  NativeContext native = co_await std::move(nativeRead);
  const std::optional<QString> token = co_await getDeviceToken();
  // The device token, which may be absent, is put into the native device record before the context
  // is built from it.
  native = native.copyWith(native.device.copyWith(token));
  const std::shared_ptr<Context> stored = co_await std::move(storedRead);
  const std::shared_ptr<UserInfo> user = co_await std::move(userRead);

  // Whether a context was stored is decided by the file that was loaded: the slice makes a
  // first value when there was none, so its value alone cannot tell.
  const bool hadStored = state_.context().hadStoredValue();
  // The stored user traits are used, or empty traits when there are none. The stored version and
  // build are read next, before setState() replaces the stored context.
  const Context fresh = contextFromNative(native, user->userTraits.value_or(UserTraits{}));
  const QString previousVersion = stored->app.version;
  const QString previousBuild = stored->app.build;
  // A stored context is merged with the fresh one, and the update is marked as a refresh.
  // Otherwise the fresh context is stored as is and marked initial.
  state_.context().setState(hadStored ? mergeContext(fresh, *stored) : fresh);
  lastContextUpdate_.setValue(hadStored ? ContextUpdateType::refresh : ContextUpdateType::initial);

  // The context is refreshed even when lifecycle tracking is off; only the events are skipped.
  if (!state_.configuration().trackApplicationLifecycleEvents) co_return;
  const std::string version = toJsonText(fresh.app.version);
  const std::string build = toJsonText(fresh.app.build);
  // Example: a stored version "2.0" and a fresh "2.1" give "Application Updated" with
  // previous_version "2.0". A new build with the same version gives no update event, because only
  // the version is compared. "Application Opened" follows in every case, carrying the token or an
  // empty string.
  if (!hadStored) {
    trackInBackground(QStringLiteral("Application Installed"),
                      Json{{"version", version}, {"build", build}});
  } else if (previousVersion != fresh.app.version) {
    trackInBackground(QStringLiteral("Application Updated"),
                      Json{{"version", version},
                           {"build", build},
                           {"previous_version", toJsonText(previousVersion)},
                           {"previous_build", toJsonText(previousBuild)}});
  }
  trackInBackground(QStringLiteral("Application Opened"),
                    Json{{"from_background", false},
                         {"version", version},
                         {"build", build},
                         {"token", toJsonText(token.value_or(QString()))}});
}

QCoro::Task<std::optional<QString>> EventlineAnalytics::getDeviceToken() {
  // With no token provider there is no token and nothing is logged.
  if (!services_.deviceToken) co_return std::nullopt;
  QString problem;
  try {
    QCoro::Task<std::optional<std::optional<QString>>> asking =
        boundedWait(services_.deviceToken(), *services_.clock, services_.timeouts.deviceToken);
    // An empty outer optional means the wait ran out. The inner optional is the provider's own
    // answer, which is returned as is even when it is empty.
    const std::optional<std::optional<QString>> token = co_await std::move(asking);
    if (token) co_return *token;
    problem = QStringLiteral("no answer within %1 ms").arg(services_.timeouts.deviceToken.count());
  } catch (...) {
    // A timeout and an exception both end in one error log line and an empty token, so nothing
    // propagates to the caller.
    problem = describeException(std::current_exception());
  }
  log(QStringLiteral("Error getting device token: ") + problem, LogFilterKind::error);
  co_return std::nullopt;
}

void EventlineAnalytics::onLinkStreamItem(const LinkStreamItem& item) {
  // A stream error, or a std::exception from parsing, is logged as a warning and the link is
  // dropped.
  if (item.error) {
    log(QStringLiteral("Could not read a deep link: ") + *item.error, LogFilterKind::warning);
    return;
  }
  DeepLinkData link;
  try {
    link = DeepLinkData::fromJson(item.data);
  } catch (const std::exception& failure) {
    log(QStringLiteral("Could not read a deep link: ") + QString::fromUtf8(failure.what()),
        LogFilterKind::warning);
    return;
  }
  trackDeepLinkEvent(link);
}

void EventlineAnalytics::trackDeepLinkEvent(const DeepLinkData& link) {
  // A link with an empty URL is not reported.
  if (link.url.isEmpty()) return;
  const qsizetype query = link.url.indexOf(QLatin1Char('?'));
  const qsizetype fragment = link.url.indexOf(QLatin1Char('#'));
  const qsizetype cut = query < 0 ? fragment : (fragment < 0 ? query : std::min(query, fragment));
  const QString url = cut < 0 ? link.url : link.url.left(cut);
  trackInBackground(QStringLiteral("Deep Link Opened"),
                    Json{{"referringApplication", toJsonText(link.referringApplication)},
                         {"url", toJsonText(url)}});
}

}  // namespace kestrix::analytics
