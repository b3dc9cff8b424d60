#pragma once

#include <QString>
#include <optional>

namespace kestrix::mobile {

// What analytics receives instead of a link: "empty uri" for none or empty text,
// "unparseable uri" for text that is not a valid URI under strict parsing (spaces, bad
// percent escapes, bad ports or hosts, surrounding blanks), otherwise the scheme, ":", then
// "//" and the host when the link has an authority, then the path (percent-encoded, with
// every segment that holds an e-mail address shown as "<redacted>", as platform::redactedUrl
// does). User information, port, query and fragment are dropped. Never throws.
QString redactUri(const std::optional<QString>& link);

}  // namespace kestrix::mobile
