#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "platform/url_launcher/url_launcher.h"

namespace kestrix::platform {

// A URL launcher for tests: a URL can be opened when its scheme is one of `openableSchemes`
// (lower case; list "https" too where the browser should take web links). It refuses
// malformed URLs as the App's client does and records every other call.
class RecordingUrlLauncher final : public UrlLauncher {
 public:
  explicit RecordingUrlLauncher(QSet<QString> openableSchemes = {});

  void setOpenableSchemes(QSet<QString> schemes) { openableSchemes_ = std::move(schemes); }
  // While set, every call is recorded and then fails with PlatformException, as when the
  // host refuses.
  void setFails(bool fails) { fails_ = fails; }

  QCoro::Task<bool> canOpen(QUrl url) override;
  QCoro::Task<bool> open(QUrl url) override;

  // The URLs asked about and asked to open, oldest first.
  const QList<QUrl>& queries() const { return queries_; }
  const QList<QUrl>& opens() const { return opens_; }

 private:
  bool answer(const QUrl& url) const;

  QSet<QString> openableSchemes_;
  bool fails_ = false;
  QList<QUrl> queries_;
  QList<QUrl> opens_;
};

}  // namespace kestrix::platform
