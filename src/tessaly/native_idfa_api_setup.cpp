#include "tessaly/native_idfa_api_setup.h"

#include <cxxabi.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <cstdlib>
#include <typeinfo>

#include "platform/channels/basic_message_channel.h"
#include "platform/channels/platform_exception.h"
#include "platform/crash/stack_trace.h"
#include "tessaly/native_idfa_api_codec.h"

namespace kestrix::tessaly {
namespace {

using platform::BasicMessageChannel;
using platform::CustomEncodableValue;
using platform::EncodableList;
using platform::EncodableValue;

QString typeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type.name());
  std::free(demangled);
  return name;
}

// The error reply's trace, in the form the channel's callers read.
QString stacktrace() { return QStringLiteral("Stacktrace: ") + platform::currentStackTrace(); }

EncodableValue replyFor(NativeIdfaApi::Result result) {
  if (auto* data = std::get_if<NativeIdfaData>(&result)) {
    return EncodableList{EncodableValue(CustomEncodableValue(std::move(*data)))};
  }
  return NativeIdfaApiSetup::wrapError(std::get<std::exception_ptr>(result));
}

}  // namespace

void NativeIdfaApiSetup::setUp(platform::BinaryMessenger& binaryMessenger,
                               std::shared_ptr<NativeIdfaApi> api) {
  const BasicMessageChannel channel(binaryMessenger, QString::fromLatin1(channelName),
                                    NativeIdfaApiCodec::sharedInstance());
  if (!api) {
    channel.setMessageHandler({});
    return;
  }
  channel.setMessageHandler([api](const EncodableValue&, BasicMessageChannel::MessageReply reply) {
    // Lives on the thread that delivered the message; the reply is sent from there. A reply
    // posted to it holds it, so it cannot be deleted with the reply still queued. A reply
    // still queued when the application goes is dropped with the event queue, under its
    // lock: nothing may be posted then.
    std::shared_ptr<QObject> relay(new QObject, [](QObject* object) {
      if (QCoreApplication::closingDown()) {
        delete object;
      } else {
        object->deleteLater();
      }
    });
    auto completion = [relay, reply](NativeIdfaApi::Result result) {
      EncodableValue answer = replyFor(std::move(result));
      if (QThread::currentThread() == relay->thread()) {
        reply(answer);
        return;
      }
      QMetaObject::invokeMethod(
          relay.get(), [relay, reply, answer = std::move(answer)] { reply(answer); },
          Qt::QueuedConnection);
    };
    try {
      api->getTrackingAuthorizationStatus(std::move(completion));
    } catch (...) {
      reply(wrapError(std::current_exception()));
    }
  });
}

EncodableList NativeIdfaApiSetup::wrapError(std::exception_ptr error) {
  if (!error) return {QStringLiteral("unknown error"), QStringLiteral("unknown"), stacktrace()};
  try {
    std::rethrow_exception(error);
  } catch (const platform::PlatformException& e) {
    return {e.code(), e.message() ? EncodableValue(*e.message()) : EncodableValue(), e.details()};
  } catch (const std::exception& e) {
    return {QString::fromUtf8(e.what()), typeName(typeid(e)), stacktrace()};
  } catch (...) {
    return {QStringLiteral("unknown error"), QStringLiteral("unknown"), stacktrace()};
  }
}

}  // namespace kestrix::tessaly
