#pragma once

#include <qcoro/qcorotask.h>

namespace kestrix {

// The App's entry point. The host calls it once, after it has created the engine binding;
// it completes when start-up has finished, or has failed and been reported as "MainError".
QCoro::Task<> main();

}  // namespace kestrix
