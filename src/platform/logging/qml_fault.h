#pragma once

#include <QStringView>
#include <array>

namespace kestrix::platform {

// Whether a log message is a fault of QML code: a script error in a binding or handler
// (TypeError, ReferenceError), a value a property cannot take, or a binding loop. Such a
// message means a screen computed something wrong, even though it went on running; the
// test runner and the host tests fail on it. Header only, so that every test executable
// can use it without linking another library.
inline bool isQmlFault(QStringView message) {
  static constexpr std::array<QStringView, 4> kMarks{u"TypeError: ", u"ReferenceError: ", u"Unable to assign ",
                                                      u"Binding loop detected"};
  for (QStringView mark : kMarks) {
    if (message.contains(mark)) return true;
  }
  return false;
}

}  // namespace kestrix::platform
