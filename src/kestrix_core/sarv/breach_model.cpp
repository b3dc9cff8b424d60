/*
 * Classifies a breach as critical from its masked card text and its phone and social security
 * fields.
 */
#include "kestrix_core/sarv/breach_model.h"

namespace kestrix::core {

bool BreachModel::hasCriticalBreachedData() const {
  return !breach.getCreditCard().isEmpty() || !breach.phoneNumber.isEmpty() || !breach.socialSecurityNumber.isEmpty();
}

}  // namespace kestrix::core
