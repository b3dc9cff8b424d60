/*
 * Maps an iPhone model identifier to the support article for its latest OS version. A static table
 * of (model, article) pairs is built once from per-article model lists, and lookups search it
 * linearly.
 */
#include "kestrix_core/device_check/ios_support_articles.h"

#include <array>

namespace kestrix::core {
namespace {

// One line per article: the models that share its latest version.
struct ArticleModels {
  const char* article;
  std::vector<const char*> machines;
};

// Flattens the three article groups in order into one pair per model: 22 + 6 + 27 = 55 pairs.
std::vector<std::pair<QString, QString>> buildTable() {
  const std::array<ArticleModels, 3> articles = {{
      {"HT212788",
       {"iPhone1,1", "iPhone1,2", "iPhone2,1", "iPhone3,1", "iPhone3,2", "iPhone3,3", "iPhone4,1", "iPhone5,1",
        "iPhone5,2", "iPhone5,3", "iPhone5,4", "iPhone6,1", "iPhone6,2", "iPhone7,1", "iPhone7,2", "iPhone8,1",
        "iPhone8,2", "iPhone8,4", "iPhone9,1", "iPhone9,2", "iPhone9,3", "iPhone9,4"}},
      {"HT213407",
       {"iPhone10,1", "iPhone10,2", "iPhone10,3", "iPhone10,4", "iPhone10,5", "iPhone10,6"}},
      {"HT213781",
       {"iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8", "iPhone12,1", "iPhone12,3", "iPhone12,5",
        "iPhone12,8", "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4", "iPhone14,2", "iPhone14,3",
        "iPhone14,4", "iPhone14,5", "iPhone14,6", "iPhone14,7", "iPhone14,8", "iPhone15,2", "iPhone15,3",
        "iPhone15,4", "iPhone15,5", "iPhone16,1", "iPhone16,2", "iPhone16,3", "iPhone16,4"}},
  }};
  std::vector<std::pair<QString, QString>> table;
  for (const ArticleModels& entry : articles) {
    // The identifiers are plain ASCII, so fromLatin1 converts them exactly.
    for (const char* machine : entry.machines) table.emplace_back(QString::fromLatin1(machine), QString::fromLatin1(entry.article));
  }
  return table;
}

}  // namespace

const std::vector<std::pair<QString, QString>>& IosSupportArticles::table() {
  // A function-local static is initialised once, thread-safely on first use, so buildTable runs
  // only on the first call.
  static const std::vector<std::pair<QString, QString>> table = buildTable();
  return table;
}

std::optional<QString> IosSupportArticles::articleFor(const QString& machine) {
  // A linear search over the 55 pairs; a model listed twice would return the first article it
  // appears under.
  for (const auto& [model, article] : table()) {
    // Matching is exact and case-sensitive. A model missing from every list, such as "iPhone17,1",
    // yields nullopt.
    if (model == machine) return article;
  }
  return std::nullopt;
}

}  // namespace kestrix::core
