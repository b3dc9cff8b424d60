#pragma once

#include <QObject>
#include <exception>

namespace kestrix::platform {

// The QObject side of every cubit and bloc: the change notification that QML bindings and
// C++ listeners follow, the closed flag and the error hook.
class StateHolder : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  bool isClosed() const { return closed_; }

  // Closes the holder: later emissions and events are refused.
  virtual void close();

 signals:
  void stateChanged();

 protected:
  // Called with every failure of the holder's own event handlers. The default reports it
  // like any detached failure.
  virtual void onError(std::exception_ptr error);

  void throwIfClosed(const char* what) const;

 private:
  bool closed_ = false;
};

}  // namespace kestrix::platform
