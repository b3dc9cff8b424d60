#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace kestrix::core {

// The phone models whose newest OS version is published, each with the support-article
// identifier that names its latest-version file; the models of one article share one
// latest version. The lookup is exact (case and punctuation as written).
class IosSupportArticles {
 public:
  // The 55 entries {machine identifier, article identifier}, in table order.
  static const std::vector<std::pair<QString, QString>>& table();
  // The article of `machine` ("iPhone14,2" -> "HT213781"); nothing for a model outside the table.
  static std::optional<QString> articleFor(const QString& machine);
};

}  // namespace kestrix::core
