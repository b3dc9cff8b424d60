#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/activation_flow/activation_profile.h"

namespace kestrix::platform {
class Navigator;
}
namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::mobile {

// What the walkthrough's pages ask of the App: the web profile (one request per entry
// page), the scan of all features the scanning page starts, and the end of the walkthrough
// (the support call-to-action, then the dashboard in place of everything).
class ActivationFlow : public QObject {
  Q_OBJECT

 public:
  struct Actions {
    ActivationProfile::ProfileRequest profile;
    std::function<void()> startScan;
    // Ends the walkthrough from its ready page.
    std::function<QCoro::Task<>(QQuickItem& readyPage)> finish;
  };

  explicit ActivationFlow(Actions actions, QObject* parent = nullptr);

  // A new profile view for one entry page, owned by `owner`.
  Q_INVOKABLE kestrix::mobile::ActivationProfile* createProfile(QObject* owner) const;
  // Starts the scan of all features; not awaited.
  Q_INVOKABLE void startScan() const;
  // Puts the ready page (route "ActivationFlowReadyToStart") in place of every route of the
  // navigator of `from`.
  Q_INVOKABLE void showReadyPage(QQuickItem* from, QObject* texts);
  // Ends the walkthrough from `from`, its ready page.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* finish(QQuickItem* from) const;

 private:
  Actions actions_;
};

}  // namespace kestrix::mobile
