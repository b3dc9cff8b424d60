/*
 * Mirrors the host's connectivity over two channels: a method channel for one-off questions, and
 * an event stream whose events push lists of connection kinds. The answer to check and every event
 * are parsed by kindsOf and passed to update only when they parse. Bad events are logged and
 * dropped, while a bad answer to a call throws. The base starts from {None} until the first event
 * or check arrives.
 */
#include "platform/connectivity/channel_connectivity.h"

#include <QLoggingCategory>
#include <stdexcept>

#include "platform/channels/event_channel.h"

namespace kestrix::platform {
namespace {

Q_LOGGING_CATEGORY(lcChannelConnectivity, "kestrix.connectivity")

// The kinds of a list of kind names; nullopt for anything else (an empty list included).
std::optional<QList<ConnectionKind>> kindsOf(const EncodableValue& value) {
  const auto* names = value.getIf<EncodableList>();
  if (!names || names->empty()) return std::nullopt;
  QList<ConnectionKind> kinds;
  for (const EncodableValue& name : *names) {
    const auto* text = name.getIf<QString>();
    const auto kind = text ? parseConnectionKind(*text) : std::nullopt;
    // One bad entry rejects the whole list. A list holding a kind name and the number 5 yields
    // nullopt, not a list of one kind.
    if (!kind) return std::nullopt;
    kinds.append(*kind);
  }
  return kinds;
}

}  // namespace

ChannelConnectivity::ChannelConnectivity(BinaryMessenger& messenger, const QString& applicationIdentifier,
                                         QObject* parent)
    : Connectivity({ConnectionKind::None}, parent),
      methods_(messenger, channelName(applicationIdentifier)),
      events_(EventChannel(messenger, eventChannelName(applicationIdentifier)).receiveBroadcastStream()) {
  // With this object as the context, the connection ends when this object is destroyed.
  connect(events_.get(), &EventStream::eventReceived, this, [this](const EncodableValue& event) {
    if (const auto kinds = kindsOf(event)) {
      update(*kinds);
    } else {
      qCWarning(lcChannelConnectivity) << "Ignored a connectivity event that is no list of connection kinds";
    }
  });
  // Stream errors are only logged; update is not called, so the last kinds passed to it stay.
  connect(events_.get(), &EventStream::errorReceived, this, [](const PlatformException& error) {
    qCWarning(lcChannelConnectivity).noquote() << "The host's connectivity events failed:" << error.what();
  });
}

QString ChannelConnectivity::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/connectivity");
}

QString ChannelConnectivity::eventChannelName(const QString& applicationIdentifier) {
  return channelName(applicationIdentifier) + QStringLiteral("/events");
}

QCoro::Task<QList<ConnectionKind>> ChannelConnectivity::checkConnectivity() {
  const EncodableValue answer = co_await methods_.invokeMethod(QStringLiteral("check"));
  const auto kinds = kindsOf(answer);
  if (!kinds) throw std::invalid_argument("The host answered no list of connection kinds");
  // The fresh answer also goes to update, as an event would.
  update(*kinds);
  co_return *kinds;
}

QCoro::Task<std::optional<QString>> ChannelConnectivity::wifiIPv4() { return askText(QStringLiteral("wifiIPv4")); }

QCoro::Task<std::optional<QString>> ChannelConnectivity::wifiName() { return askText(QStringLiteral("wifiName")); }

QCoro::Task<std::optional<QString>> ChannelConnectivity::askText(QString method) {
  const EncodableValue answer = co_await methods_.invokeMethod(method);
  if (answer.isNull()) co_return std::nullopt;
  const auto* text = answer.getIf<QString>();
  if (!text) throw std::invalid_argument("The host answered a Wi-Fi fact that is not text");
  co_return *text;
}

}  // namespace kestrix::platform
