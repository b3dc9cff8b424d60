#pragma once

#include <QObject>

class QSocketNotifier;

namespace kestrix::host {

// Turns SIGTERM and SIGINT into a normal quit of the event loop, so the host tears down as on
// `quit` (its control socket file goes with it) instead of dying where it stands. The signal
// handler only writes a byte to a pipe; the quit happens on the event loop. One instance at a
// time; the default handlers come back when it goes.
class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kestrix::host
