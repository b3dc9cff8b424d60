#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <system_error>

#include "fakes/state_not_kept.h"
#include "platform/paths/private_file.h"

namespace kestrix::fakes {

// Writes a local service's whole state to the file at `path` (mode 0600, replaced
// atomically); when the file cannot be written it throws StateNotKept "<what> are not kept:
// <why>" ("The local accounts are not kept: Cannot write <path>: No space left on device").
inline std::function<void(const QJsonObject&)> keptStateWriter(const QString& path, const QString& what) {
  return [path, what](const QJsonObject& state) {
    try {
      platform::writePrivateFile(path, QJsonDocument(state).toJson(QJsonDocument::Compact));
    } catch (const std::system_error& error) {
      throw StateNotKept(what + QStringLiteral(" are not kept: ") + QString::fromUtf8(error.what()));
    }
  };
}

}  // namespace kestrix::fakes
