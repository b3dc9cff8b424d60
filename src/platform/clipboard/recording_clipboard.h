#pragma once

#include <QStringList>

#include "platform/clipboard/clipboard.h"

namespace kestrix::platform {

// A clipboard for tests: it keeps the text like the device does and records every text put
// there.
class RecordingClipboard final : public Clipboard {
 public:
  // While set, every call fails with PlatformException, as when the host refuses.
  void setFails(bool fails) { fails_ = fails; }

  QCoro::Task<> setText(QString text) override;
  QCoro::Task<std::optional<QString>> text() override;

  // Every text put on the clipboard, oldest first.
  const QStringList& written() const { return written_; }

 private:
  void failIfSet() const;

  bool fails_ = false;
  QStringList written_;
};

}  // namespace kestrix::platform
