#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include "platform/async/shared_task.h"

namespace kestrix::shared_ui {

// A local file path that arrives later (a video being fetched through a file cache). The
// Video widget tells two of them apart by identity: handing over a new object starts the
// video again even for the same path.
class PendingFilePath : public QObject {
  Q_OBJECT
 public:
  explicit PendingFilePath(QCoro::Task<QString> path, QObject* parent = nullptr);

  // A path that is known already.
  static PendingFilePath* ready(const QString& path, QObject* parent = nullptr);

  // Waits for the path (or rethrows why it could not be had); any number of callers.
  QCoro::Task<QString> path() const { return path_.result(); }

 private:
  platform::SharedTask<QString> path_;
};

}  // namespace kestrix::shared_ui
