#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "analytics/client/client_methods.h"
#include "analytics/client/client_services.h"
#include "analytics/client/context_update_type.h"
#include "analytics/client/plugin.h"
#include "analytics/client/timeline.h"
#include "analytics/flush_policies/flush_policy_executer.h"
#include "analytics/lifecycle/app_status.h"
#include "analytics/native_context/link_stream_item.h"
#include "analytics/native_context/native_context_source.h"
#include "analytics/settings/http_client.h"
#include "analytics/state/configuration.h"
#include "analytics/state/deep_link_data.h"
#include "analytics/state/state_manager.h"
#include "analytics/state/store.h"
#include "analytics/utils/observable_value.h"

namespace kestrix::analytics {

// The analytics client: stamps each event, holds events back until its persisted state has
// loaded, counts them for the flush policies and runs them through its timeline, whose
// destination plugins deliver them. Around that it fetches the destination settings,
// reports install, update, open, background and deep-link events, and logs its own
// failures ("Eventline: ..."). It uploads nothing by itself.
//
// Lives on the event loop's thread for as long as the process (destroy it only once its
// work has finished).
class EventlineAnalytics : public ClientMethods {
 public:
  // Events held before the state is ready, at most; older ones are dropped with a warning.
  static constexpr std::size_t kMaxPendingEvents = 1000;

  EventlineAnalytics(Configuration configuration, std::shared_ptr<Store> store,
                     ClientServices services);
  ~EventlineAnalytics() override;
  EventlineAnalytics(const EventlineAnalytics&) = delete;
  EventlineAnalytics& operator=(const EventlineAnalytics&) = delete;

  QCoro::Task<> init() override;
  QCoro::Task<EventPtr> track(QString event, std::optional<QString> email = std::nullopt,
                              std::optional<Json> properties = std::nullopt) override;
  QCoro::Task<EventPtr> screen(QString name) override;
  QCoro::Task<EventPtr> identify(QString userId) override;
  QCoro::Task<> flush() override;
  void addPlugin(std::shared_ptr<Plugin> plugin,
                 std::optional<Json> settings = std::nullopt) override;

  // Reports an internal error (the handler of storage errors).
  void error(std::exception_ptr error);

  StateManager& state() { return state_; }
  Timeline& timeline() { return timeline_; }
  bool isInitialized() const { return initialized_; }
  std::size_t pendingEventCount() const { return pendingEvents_.size(); }

  // Announcements: the plugin attached last, and how the context was last brought up to date.
  ObservableValue<std::shared_ptr<Plugin>>& lastPluginAdded() { return lastPluginAdded_; }
  ObservableValue<std::optional<ContextUpdateType>>& lastContextUpdate() {
    return lastContextUpdate_;
  }

 private:
  QCoro::Task<EventPtr> process(EventPtr event);
  void onStateReady();
  void attachPlugin(const std::shared_ptr<Plugin>& plugin);
  void trackInBackground(const QString& event, Json properties);

  QCoro::Task<> runInit();
  // Fetches and applies the settings: true when the fetched document is in use, false when
  // the built-in settings took its place.
  QCoro::Task<bool> fetchSettings();
  // The start-up fetch, waited for at most the settings wait.
  QCoro::Task<> fetchSettingsAtStartUp();
  void useDefaultSettings();
  void setupLifecycleEvents();
  QCoro::Task<> handleAppStateChange(AppStatus status);
  QCoro::Task<> checkInstalledVersion();
  QCoro::Task<std::optional<QString>> getDeviceToken();
  void onLinkStreamItem(const LinkStreamItem& item);
  void trackDeepLinkEvent(const DeepLinkData& link);

  QObject lifetime_;  // bounds subscriptions and connections
  ClientServices services_;
  NativeContextSource contextSource_;
  StateManager state_;
  Timeline timeline_;
  HTTPClient httpClient_;
  FlushPolicyExecuter flushPolicyExecuter_;
  std::deque<EventPtr> pendingEvents_;
  std::vector<std::shared_ptr<Plugin>> pendingPlugins_;
  bool stateReadyHandled_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
  std::optional<AppStatus> lastStatus_;
  platform::Subscription lifecycleSubscription_;
  platform::Subscription linkSubscription_;
  ObservableValue<std::shared_ptr<Plugin>> lastPluginAdded_{nullptr};
  ObservableValue<std::optional<ContextUpdateType>> lastContextUpdate_{std::nullopt};
};

// Makes the client over the file store of `documentsDir` (storeFactory).
std::shared_ptr<EventlineAnalytics> createClient(Configuration configuration,
                                                 const QString& documentsDir,
                                                 ClientServices services);

}  // namespace kestrix::analytics
