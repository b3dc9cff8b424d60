#pragma once

#include <QUrl>
#include <stdexcept>

namespace kestrix::platform {

// A URL refused before any app was asked: not valid, relative (no scheme), or http(s)
// without a host. Its text never holds the URL, which may carry an address or a token.
class MalformedUrlException : public std::invalid_argument {
 public:
  MalformedUrlException();

  // Throws MalformedUrlException unless `url` is well formed.
  static void check(const QUrl& url);
};

}  // namespace kestrix::platform
