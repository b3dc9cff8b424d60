#pragma once

#include <memory>
#include <optional>

#include "platform/async/shared_task.h"
#include "platform/http/http_client.h"

namespace kestrix::core {

class AccountRepository;

// An HTTP client for servers that accept the account backend's bearer token. Every
// request gets "Authorization: Bearer <access token>" and the content type
// "application/x-www-form-urlencoded" (replacing the caller's). A 401 answer makes it
// re-authorise through the account repository and send the same request again (same
// method, URL, headers and body bytes), at most kMaxSends sends per request. While one
// re-authorisation runs, other requests that get 401 wait for it instead of starting
// their own, and then send again whatever its outcome.
//
// send() throws std::runtime_error "No auth token" when no access token is stored,
// RetryException "Failed to send auth request, retry number exceeded, 4" when a third send
// still gets 401 after a successful re-authorisation, and passes transport failures and a
// failure of the re-authorisation it started on unchanged. A re-authorisation that answers
// false leaves the caller with the 401 response.
class AuthorizedHttpClient final : public platform::HttpClient {
 public:
  static constexpr int kMaxSends = 3;

  // `inner` sends the requests; the network client when null.
  explicit AuthorizedHttpClient(AccountRepository& repository,
                                std::shared_ptr<platform::HttpClient> inner = nullptr);

  QCoro::Task<platform::HttpResponse> send(platform::HttpRequest request) override;

 private:
  QCoro::Task<platform::HttpResponse> sendWithRetry(platform::HttpRequest request, int attempt);
  QCoro::Task<bool> reauthorize();
  QCoro::Task<bool> runReauthorize();

  AccountRepository& repository_;
  std::shared_ptr<platform::HttpClient> inner_;
  platform::SharedTaskSlot<bool> reauthorizing_;
};

}  // namespace kestrix::core
