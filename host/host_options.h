#pragma once

#include <QString>

class QCoreApplication;

namespace kestrix::host {

// What the host is asked to do on its command line.
struct HostOptions {
  QString dataDirectory;
  bool quitAfterStart = false;

  static HostOptions parse(const QCoreApplication& app);
};

}  // namespace kestrix::host
