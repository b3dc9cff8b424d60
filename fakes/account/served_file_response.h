#pragma once

#include <QString>

#include "fakes/account/file_entity_tags.h"
#include "fakes/http/fake_http_response.h"
#include "fakes/http/recorded_http_request.h"

namespace kestrix::fakes {

// How a file server answers `request` from the files under `directory`, as a content-delivery
// network does: GET and HEAD of a regular file under it (never outside, whatever the path
// holds), with its type, an entity tag made from its content (kept in `tags`), 304 when
// If-None-Match names that tag, and one byte range (206, or 416 past the end) when Range asks
// for one. The body is read from the file as it is sent, never held whole. A missing file
// answers 404, another method 405.
FakeHttpResponse servedFileResponse(const QString& directory, const RecordedHttpRequest& request,
                                    FileEntityTags& tags);

}  // namespace kestrix::fakes
