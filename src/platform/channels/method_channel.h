#pragma once

#include <qcoro/qcorotask.h>

#include <QString>
#include <functional>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_call.h"
#include "platform/channels/standard_method_codec.h"

namespace kestrix::platform {

// A named channel of method calls over a messenger (standard method codec by default).
// A light handle: copies talk over the same channel. The messenger must outlive it and its
// calls in flight.
class MethodChannel {
 public:
  // Answers one call with its result. Throw PlatformException for an error reply and
  // MissingPluginException for "not implemented"; any other exception becomes an error
  // reply with code "error" and the exception's text.
  using MethodCallHandler = std::function<QCoro::Task<EncodableValue>(MethodCall call)>;

  MethodChannel(BinaryMessenger& messenger, QString name, StandardMethodCodec codec = {});

  const QString& name() const { return name_; }
  BinaryMessenger& messenger() const { return *messenger_; }

  // Calls `method` on the other side and returns its result. Throws PlatformException for an
  // error reply, MissingPluginException when no handler answered or the method is not
  // implemented, CodecException for a malformed reply.
  QCoro::Task<EncodableValue> invokeMethod(QString method, EncodableValue arguments = {}) const;

  // Installs the handler of calls from the other side; an empty function removes it.
  void setMethodCallHandler(MethodCallHandler handler) const;

 private:
  BinaryMessenger* messenger_;
  QString name_;
  StandardMethodCodec codec_;
};

}  // namespace kestrix::platform
