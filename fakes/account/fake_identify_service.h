#pragma once

#include <QJsonObject>
#include <optional>

#include "fakes/http/fake_http_server.h"

namespace kestrix::fakes {

// The install-identification service on the account backend's server: POST
// "/identify/fp/identify" and "/production/identify/fp/identify". It answers the set
// identification (a JSON object) with 200, or 404 while none is set.
class FakeIdentifyService {
 public:
  explicit FakeIdentifyService(FakeHttpServer& server);

  void setIdentification(std::optional<QJsonObject> identification) {
    identification_ = std::move(identification);
  }

 private:
  FakeHttpResponse answer() const;

  std::optional<QJsonObject> identification_;
};

}  // namespace kestrix::fakes
