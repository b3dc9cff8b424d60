/*
 * Turns a found-breach count and whether a scan is due into the dashboard tile's catalogue keys,
 * colours and counter text; SarvRules::areaLook hands the result to QML.
 */
#include "kestrix_mobile/sarv/sarv_area_look.h"

namespace kestrix::mobile {
namespace {

const QString kOrange = QStringLiteral("#DF723A");
const QString kRed = QStringLiteral("#ED5F59");
const QString kTeal = QStringLiteral("#009796");
const QString kNavy = QStringLiteral("#151D51");
constexpr int kLargestShownCount = 99;

}  // namespace

SarvAreaLook SarvAreaLook::of(int foundCount, bool scanDue) {
  SarvAreaLook look;
  // A due scan wins over any count: the counter shows "?", and statusCount and wordCount stay 0.
  if (scanDue) {
    look.statusKey = QStringLiteral("sarvScanRecommendedStatus");
    look.statusColor = kOrange;
    look.counterText = QStringLiteral("?");
    look.counterColor = kOrange;
    look.buttonKey = QStringLiteral("sarvScanButton");
    return look;
  }
  if (foundCount > 0) {
    look.statusKey = QStringLiteral("sarvBreachesFoundStatus");
    look.statusCount = foundCount;
    look.statusColor = kRed;
  } else {
    look.statusKey = QStringLiteral("sarvBreachesCount");
    look.statusColor = kTeal;
  }
  // Only the text is capped: 150 shows "99+" while wordCount keeps 150; 99 shows "99"; 0 shows "0"
  // with a teal status and the scan button.
  look.counterText = foundCount > kLargestShownCount ? QStringLiteral("99+") : QString::number(foundCount);
  look.wordCount = foundCount;
  // A single breach is counted in navy while its status line is already red.
  look.counterColor = foundCount > 1 ? kRed : kNavy;
  look.buttonKey = foundCount > 0 ? QStringLiteral("sarvFixButton") : QStringLiteral("sarvScanButton");
  return look;
}

}  // namespace kestrix::mobile
