#pragma once

#include <QSslCertificate>
#include <QSslKey>

// A throw-away certificate for 127.0.0.1, signed by its own key, made fresh for each test
// run: a server presenting it must be refused by a client that verifies TLS.
struct SelfSignedCertificate {
  QSslCertificate certificate;
  QSslKey privateKey;

  static SelfSignedCertificate forLoopback();
};
