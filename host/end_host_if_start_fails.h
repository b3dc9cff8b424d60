#pragma once

#include <QTextStream>
#include <memory>

#include <qcoro/qcorotask.h>

namespace kestrix::host {

// Runs `start`, a part of the host's start that leaves no working host when it fails (the App's
// start-up, the local services). A failure while `wanted` still holds (the shell it belongs to
// has not gone) ends the host: one line, "The host cannot start: <why>", on `err`, and the
// application's event loop ends with status 2. Nothing leaves the returned task.
QCoro::Task<> endHostIfStartFails(QCoro::Task<> start, std::shared_ptr<bool> wanted, QTextStream& err);

}  // namespace kestrix::host
