#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <stdexcept>

#include "fakes/http/fake_http_response.h"

namespace kestrix::fakes {

// A change a local service could not keep in its file ("The local accounts are not kept:
// Cannot write <path>: No space left on device"); the service's memory is as it was before
// the change.
class StateNotKept : public std::runtime_error {
 public:
  explicit StateNotKept(const QString& message) : std::runtime_error(message.toStdString()) {}

  // The server error a request that made the change is answered with: 500 and
  // {"error": "change_not_kept", "message": "<what()> The change is not made."}.
  FakeHttpResponse answer() const {
    const QJsonObject body{{"error", "change_not_kept"},
                           {"message", QString::fromUtf8(what()) + QStringLiteral(" The change is not made.")}};
    return {.status = 500,
            .headers = {{"Content-Type", "application/json"}},
            .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
  }
};

}  // namespace kestrix::fakes
