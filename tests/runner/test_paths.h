#pragma once

#include <QString>

namespace kestrix::test_runner {

// A path that the build gives relative to the directory of the test executables (so that it
// reads the same in every clone of the tree), made absolute. Needs the application object.
QString pathFromTests(const char* relativePath);

}  // namespace kestrix::test_runner
