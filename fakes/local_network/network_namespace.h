#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::fakes {

// Moves the calling process into a network namespace of its own (inside a user namespace of
// its own when not root; that needs a process with a single thread) and brings its loopback
// up, so 127.0.0.0/8 works inside as outside. Answers empty when done, otherwise why not.
QString enterOwnNetworkNamespace();

// Runs the "ip" tool on `commands` (one command a line, as "ip -batch" reads them), stopping
// at the first that fails. Answers empty when all ran, otherwise why not.
QString runIpCommands(const QByteArray& commands);

// Writes `text` to the file (a setting under /proc/sys); false when it cannot.
bool writeSetting(const QString& path, const QByteArray& text);

}  // namespace kestrix::fakes
