#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The device's clipboard, plain text only. Used on the UI thread only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Puts `text` on the clipboard in place of what it held.
  virtual QCoro::Task<> setText(QString text) = 0;

  // The clipboard's text; absent while it holds none.
  virtual QCoro::Task<std::optional<QString>> text() = 0;
};

}  // namespace kestrix::platform
