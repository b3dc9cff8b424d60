#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::mobile {

// One guide of an area: its title, an optional line under it and its steps as Markdown.
// Two recommendations with the same `id` are finished together.
struct Recommendation {
  qint64 id = 0;
  QString name;
  std::optional<QString> description;
  QString steps;

  // Throws core::TypeException when a required key is missing, null or of another type.
  static Recommendation fromJson(const QJsonObject& json);
  QJsonObject toJson() const;

  bool operator==(const Recommendation&) const = default;
};

}  // namespace kestrix::mobile
