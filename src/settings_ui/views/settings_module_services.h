#pragma once

#include <QObject>
#include <QString>

namespace kestrix::core {
class AccountRepository;
}
namespace kestrix::platform {
class Clipboard;
class InAppReview;
class UrlLauncher;
}  // namespace kestrix::platform
namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::settings_ui {

// What the settings pages reach of the App besides their state holder: the product's
// facts, analytics, the legal links, sharing, the store page and signing out. Every
// operation started from a page catches and reports its failures (`detach`), so a failing
// share or log-out never ends the process.
class SettingsModuleServices : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE("shared_ui/js_bridge/pending_action.h")
  Q_PROPERTY(QString productName READ productName CONSTANT)
  Q_PROPERTY(QString shareText READ shareText CONSTANT)

 public:
  struct Devices {
    core::AccountRepository& accountRepository;
    platform::UrlLauncher& urlLauncher;
    platform::Clipboard& clipboard;
    platform::InAppReview& inAppReview;
  };
  explicit SettingsModuleServices(Devices devices, QObject* parent = nullptr);

  // Product.productName.
  QString productName() const;
  // The share text and the share link, joined by one blank.
  QString shareText() const;

  // An event without properties.
  Q_INVOKABLE void track(const QString& eventName) const;
  // Opens the privacy policy ("privacy") or the terms of use ("terms") in the browser; the
  // outcome is ignored.
  Q_INVOKABLE void openLegal(const QString& which) const;
  // Puts `text` on the clipboard; the action fails when the clipboard refuses.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* copyText(const QString& text) const;
  // The rating page's store step: opens the product's store page when the in-app review is
  // available, else does nothing.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* rateApp() const;
  // Signs out without waiting; a failure is reported.
  Q_INVOKABLE void logOut() const;

 private:
  Devices devices_;
};

}  // namespace kestrix::settings_ui
