/*
 * Maps the three tile flags to a look: a failed check gives AtRisk only when a risk was also
 * found, and CheckFailed otherwise.
 */
#include "kestrix_mobile/system_check/system_check_tile_look.h"

namespace kestrix::mobile::system_check_tile {

Look lookOf(bool scanRecommended, bool hasIssues, bool checkFailed) {
  if (checkFailed) return hasIssues ? Look::AtRisk : Look::CheckFailed;
  if (scanRecommended) return Look::ScanRecommended;
  if (hasIssues) return Look::AtRisk;
  return Look::ProtectedDevice;
}

}  // namespace kestrix::mobile::system_check_tile
