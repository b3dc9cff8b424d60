#pragma once

#include "kestrix_core/config/core_config.h"

namespace kestrix::core {

// The application's product configuration: the build settings, overridable by the
// settings file ("product.appStoreId", "product.domain", "product.shareAppLink",
// "product.mixpanelToken", "product.applicationIdentifier").
class ApplicationCoreConfig final : public CoreConfig {
 public:
  QString productName() const override;
  QString appStoreId() const override;
  QString domain() const override;
  QString shareAppLink() const override;
  QString mixpanelToken() const override;
  QString applicationIdentifier() const override;
};

}  // namespace kestrix::core
