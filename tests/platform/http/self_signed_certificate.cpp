#include "self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <memory>
#include <stdexcept>

namespace {

// Adapts an OpenSSL free function to a unique_ptr deleter, so each handle alias below is freed by
// its own routine.
template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

template <typename Write>
QByteArray pem(Write write) {
  // Writes through a memory BIO, then copies its buffer into a QByteArray before the BIO is freed
  // at the end of the scope.
  BioPtr bio(BIO_new(BIO_s_mem()));
  check(bio && write(bio.get()), "PEM");
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, size);
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::forLoopback() {
  KeyPtr key(EVP_EC_gen("P-256"));
  check(key != nullptr, "key");
  CertPtr cert(X509_new());
  check(cert != nullptr, "certificate");
  // Version field 2 means X.509 v3, which the subjectAltName extension added below requires.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from one hour before now to one hour after, so small clock differences don't reject it
  // and it can't outlast the run.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equals subject, which makes the certificate self-signed.
  X509_set_issuer_name(cert.get(), name);
  ExtPtr san(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
  check(san && X509_add_ext(cert.get(), san.get(), -1), "subjectAltName");
  X509_set_pubkey(cert.get(), key.get());
  check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");

  // The key is exported without cipher or password and loaded as an EC key, matching the P-256 key
  // made above.
  return {QSslCertificate(pem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); })),
          QSslKey(pem([&](BIO* bio) {
                    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr,
                                                    nullptr);
                  }),
                  QSsl::Ec)};
}
