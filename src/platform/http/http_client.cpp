/*
 * Each convenience method builds an HttpRequest from its method, URL, headers and, where given,
 * body, and hands it to the subclass's send(); time-out, body limit and private segments stay at
 * their defaults.
 */
#include "platform/http/http_client.h"

namespace kestrix::platform {

QCoro::Task<HttpResponse> HttpClient::get(const QUrl& url, const HttpHeaders& headers) {
  // Returns send's task directly instead of awaiting it, so these methods are not coroutines
  // themselves.
  return send({.method = "GET", .url = url, .headers = headers});
}

QCoro::Task<HttpResponse> HttpClient::head(const QUrl& url, const HttpHeaders& headers) {
  return send({.method = "HEAD", .url = url, .headers = headers});
}

QCoro::Task<HttpResponse> HttpClient::post(const QUrl& url, const QByteArray& body,
                                           const HttpHeaders& headers) {
  return send({.method = "POST", .url = url, .headers = headers, .body = body});
}

QCoro::Task<HttpResponse> HttpClient::put(const QUrl& url, const QByteArray& body,
                                          const HttpHeaders& headers) {
  return send({.method = "PUT", .url = url, .headers = headers, .body = body});
}

QCoro::Task<HttpResponse> HttpClient::patch(const QUrl& url, const QByteArray& body,
                                            const HttpHeaders& headers) {
  return send({.method = "PATCH", .url = url, .headers = headers, .body = body});
}

// Unlike post, put and patch, the body comes after the headers and defaults to empty, so a DELETE
// can be sent without one.
QCoro::Task<HttpResponse> HttpClient::del(const QUrl& url, const HttpHeaders& headers,
                                          const QByteArray& body) {
  return send({.method = "DELETE", .url = url, .headers = headers, .body = body});
}

}  // namespace kestrix::platform
