#pragma once

#include <qcoro/qcorotask.h>

#include "platform/http/http_download_request.h"
#include "platform/http/http_download_result.h"

namespace kestrix::platform {

// Downloads files. The body streams into a hidden temporary file beside the target, which
// replaces the target only once the whole body has arrived with a 2xx status; on any
// failure the temporary file is removed and the target stays as it was. With a previous
// ETag, a 304 answer leaves the target untouched and reports it unchanged. Failures raise
// the HTTP client's exceptions (HttpUrlPolicyException, HttpTransportException, of kind
// Cancelled when the request's cancellation completes, HttpResponseTooLargeException),
// HttpStatusException for any other status, and std::system_error when the file cannot be
// written.
class HttpDownloader {
 public:
  virtual ~HttpDownloader() = default;

  virtual QCoro::Task<HttpDownloadResult> download(HttpDownloadRequest request) = 0;
};

}  // namespace kestrix::platform
