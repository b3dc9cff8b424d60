#pragma once

#include <QString>

#include "fakes/http/fake_http_response.h"
#include "fakes/http/recorded_http_request.h"

namespace kestrix::fakes {

// How a file server answers `request` from the files under `directory`, as a content-delivery
// network does: GET and HEAD of a regular file under it (never outside, whatever the path
// holds), with its type, an entity tag made from its content, 304 when If-None-Match names
// that tag, and one byte range (206, or 416 past the end) when Range asks for one. A missing
// file answers 404, another method 405.
FakeHttpResponse servedFileResponse(const QString& directory, const RecordedHttpRequest& request);

}  // namespace kestrix::fakes
