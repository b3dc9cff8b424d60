#pragma once

#include <QObject>
#include <QUrl>

namespace kestrix::platform {
class UrlLauncher;
}

namespace kestrix::shared_ui {

// Opens the links a user taps through the App's URL launcher, never through the desktop's
// own URL handlers. Made in C++ over a launcher that outlives it (the App's is
// AppServices.urlOpener; tests make one over a RecordingUrlLauncher); screens take it as a
// property.
class UrlOpener : public QObject {
  Q_OBJECT
 public:
  explicit UrlOpener(platform::UrlLauncher& launcher, QObject* parent = nullptr);

  // Starts opening `url` and returns at once; a refusal or failure is reported as a
  // detached failure ("opening a link"), a link no app takes is only logged.
  Q_INVOKABLE void open(const QUrl& url);

 private:
  platform::UrlLauncher& launcher_;
};

}  // namespace kestrix::shared_ui
