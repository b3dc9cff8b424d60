/*
 * Receives deep links from the host along two paths, the one-off "initialLink" method call and the
 * broadcast event stream, and funnels both into onRedirected. Each link is reported in redacted
 * form. A valid URI whose command query value is the auto-login command starts the auto-login
 * handler detached. Failures of the launch lookup, of the stream and of link handling go to
 * exception capture instead of propagating.
 */
#include "kestrix_mobile/deep_links/dynamic_links_initializer.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/type_exception.h"
#include "kestrix_mobile/deep_links/auto_login_handler.h"
#include "kestrix_mobile/deep_links/redact_uri.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"

namespace kestrix::mobile {
namespace {

Q_LOGGING_CATEGORY(lcDeepLinks, "kestrix.mobile.deeplinks")

const QString kAutoLoginCommand = QStringLiteral("auto-login-mobile");

// A false result from trackEvent is only logged as a missing analytics service; this code does not
// retry the event.
void track(const QString& event, nlohmann::ordered_json properties = nlohmann::ordered_json::object()) {
  if (!platform::trackEvent(event, std::move(properties))) {
    qCWarning(lcDeepLinks).noquote() << "No analytics service for" << event;
  }
}

}  // namespace

const QString DynamicLinksInitializer::eventChannelName = QStringLiteral("kestrix.deeplink/events");

DynamicLinksInitializer::DynamicLinksInitializer(platform::EventChannel events,
                                                 platform::MethodChannel appChannel,
                                                 AutoLoginHandler& autoLogin, QObject* parent)
    : QObject(parent), events_(std::move(events)), appChannel_(std::move(appChannel)), autoLogin_(&autoLogin) {}

void DynamicLinksInitializer::initDynamicLinks() {
  kestrix::detach(handleStartUri(), QStringLiteral("initial deep link"));
  stream_ = events_.receiveBroadcastStream();
  connect(stream_.get(), &platform::EventStream::eventReceived, this, &DynamicLinksInitializer::onEvent);
  connect(stream_.get(), &platform::EventStream::errorReceived, this,
          [](const platform::PlatformException& error) {
            core::captureException(std::make_exception_ptr(error));
          });
  connect(stream_.get(), &platform::EventStream::done, this,
          [] { qCDebug(lcDeepLinks) << "The host ended the deep-link stream"; });
}

QCoro::Task<std::optional<QString>> DynamicLinksInitializer::startUri() {
  const platform::EncodableValue answer = co_await appChannel_.invokeMethod(QStringLiteral("initialLink"));
  // A null answer means there was no launching link and yields none, not an error.
  if (answer.isNull()) co_return std::nullopt;
  if (!answer.holds<QString>()) {
    throw core::TypeException(QStringLiteral("The launching link is not text but ") + answer.typeName());
  }
  co_return answer.get<QString>();
}

QCoro::Task<> DynamicLinksInitializer::handleStartUri() {
  // The guard notices if this object was destroyed while the host call was pending; the link is
  // then dropped unused.
  QPointer<DynamicLinksInitializer> self(this);
  std::exception_ptr failure;
  try {
    const std::optional<QString> link = co_await startUri();
    if (self) onRedirected(link);
  } catch (...) {
    failure = std::current_exception();
  }
  // Every failure of the lookup, the TypeException included, ends here, so nothing escapes the
  // detached task.
  if (failure) core::captureException(failure);
}

void DynamicLinksInitializer::onEvent(const platform::EncodableValue& event) {
  if (event.isNull()) {
    onRedirected(std::nullopt);
  } else if (const auto* link = event.getIf<QString>()) {
    onRedirected(*link);
  } else {
    qCDebug(lcDeepLinks) << "Ignored a deep-link event that is not text:" << event.typeName();
  }
}

void DynamicLinksInitializer::onRedirected(const std::optional<QString>& link) {
  // Missing and empty links share this branch, so empty text never reaches URI parsing.
  if (!link || link->isEmpty()) {
    track(QStringLiteral("DeepLinkEmpty"));
    return;
  }
  // Only the redacted form is tracked, since the raw link's query can carry the one-time login
  // code.
  track(QStringLiteral("DeepLinkReceived"), {{"link", redactUri(link).toStdString()}});
  try {
    handleUri(*link);
  } catch (...) {
    // Any exception from handleUri, such as an invalid URI, is reported with the DeepLinkError
    // event instead of reaching the caller.
    core::captureExceptionWithEvent(std::current_exception(), QStringLiteral("DeepLinkError"));
  }
}

void DynamicLinksInitializer::handleUri(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  // The error text would quote the link, code included: keep it out of the report.
  if (!url.isValid()) throw std::invalid_argument("The deep link is not a valid URI");
  const QUrlQuery query(url);
  // The command is compared after percent-decoding; a different or missing command ends handling
  // silently.
  if (query.queryItemValue(QStringLiteral("command"), QUrl::FullyDecoded) != kAutoLoginCommand) return;
  std::optional<QString> code;
  // A missing code parameter gives none, while "code=" gives empty text, so the handler can tell
  // the two apart.
  if (query.hasQueryItem(QStringLiteral("code"))) {
    code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
  }
  kestrix::detach(autoLogin_->handleAutoLogin(std::move(code)), QStringLiteral("auto-login link"));
}

}  // namespace kestrix::mobile
