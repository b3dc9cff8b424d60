#pragma once

#include <QByteArray>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include "platform/http/http_headers.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"

namespace kestrix::platform {

// Sends HTTP requests. Every status the server answers, 4xx and 5xx included, arrives as an
// HttpResponse; a request that gets no response raises HttpTransportException, one whose
// body passes the limit HttpResponseTooLargeException. Repositories
// take an HttpClient& so tests can hand them a subclass; the request methods below all end
// in send().
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual QCoro::Task<HttpResponse> send(HttpRequest request) = 0;

  QCoro::Task<HttpResponse> get(const QUrl& url, const HttpHeaders& headers = {});
  // The status and headers a GET would get, without the body.
  QCoro::Task<HttpResponse> head(const QUrl& url, const HttpHeaders& headers = {});
  QCoro::Task<HttpResponse> post(const QUrl& url, const QByteArray& body,
                                 const HttpHeaders& headers = {});
  QCoro::Task<HttpResponse> put(const QUrl& url, const QByteArray& body,
                                const HttpHeaders& headers = {});
  QCoro::Task<HttpResponse> patch(const QUrl& url, const QByteArray& body,
                                  const HttpHeaders& headers = {});
  // DELETE; `delete` itself is taken.
  QCoro::Task<HttpResponse> del(const QUrl& url, const HttpHeaders& headers = {},
                                const QByteArray& body = {});
};

}  // namespace kestrix::platform
