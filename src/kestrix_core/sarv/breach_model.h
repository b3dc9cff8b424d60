#pragma once

#include <QMetaType>
#include <memory>

#include "kestrix_core/sarv/data_models/breach_data_model.h"
#include "kestrix_core/sarv/email_sarv_model.h"

namespace kestrix::core {

// A breach together with the monitored address it belongs to, as the breach list shows it.
// Nothing of it is stored.
struct BreachModel {
  std::shared_ptr<EmailSarvModel> model;
  BreachDataModel breach;

  // A card number (masked form not empty), a phone number or a social security number makes
  // a breach critical; passwords, user names and sites do not.
  bool hasCriticalBreachedData() const;
};

}  // namespace kestrix::core

Q_DECLARE_METATYPE(kestrix::core::BreachModel)
