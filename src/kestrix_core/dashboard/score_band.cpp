/*
 * Maps a total score to its display band by scanning a fixed table of upper bounds in ascending
 * order.
 */
#include "kestrix_core/dashboard/score_band.h"

#include <array>

namespace kestrix::core {
namespace {

struct Row {
  double upTo;
  const char* color;
  const char* statusName;
  const char* rangeText;
};

constexpr std::array<Row, 4> kBoundedRows = {{
    {20, "#FF5248", "Low", "20-1"},
    {40, "#DF723A", "Fair", "40-21"},
    {60, "#F5AC4C", "Good", "60-41"},
    {80, "#483FDD", "Very Good", "80-61"},
}};
// This row's upTo is never compared; it is only the fallback.
constexpr Row kTopRow{100, "#009796", "Excellent", "100-81"};

ScoreBand bandOf(const Row& row) {
  return {QString::fromLatin1(row.color), QString::fromLatin1(row.statusName), QString::fromLatin1(row.rangeText)};
}

}  // namespace

ScoreBand scoreBandOf(double score) {
  for (const Row& row : kBoundedRows) {
    // Bounds are inclusive and the first match wins: 40 gives Fair, 40.5 gives Good. Anything
    // above 80 (also above 100) and NaN, which fails every comparison, get the top row.
    if (score <= row.upTo) return bandOf(row);
  }
  return bandOf(kTopRow);
}

}  // namespace kestrix::core
