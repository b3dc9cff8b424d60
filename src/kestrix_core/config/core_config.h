#pragma once

#include <QString>
#include <memory>

namespace kestrix::core {

// The build-time product configuration that the core library reads. Values only.
class CoreConfig {
 public:
  virtual ~CoreConfig() = default;

  virtual QString productName() const = 0;
  virtual QString appStoreId() const = 0;
  // The maker's web domain of the legal pages.
  virtual QString domain() const = 0;
  virtual QString shareAppLink() const = 0;
  // The product-analytics project token.
  virtual QString mixpanelToken() const = 0;
  // The reverse-domain prefix of the host channels ("<prefix>/channel", "<prefix>/adblocker").
  virtual QString applicationIdentifier() const = 0;

  // Sets the global configuration; it is set once and never replaced.
  static void setGlobal(std::shared_ptr<const CoreConfig> config);
  // The global configuration; throws "CoreConfig is not initialized" before setGlobal().
  static const CoreConfig& global();
  static bool isSet();
};

}  // namespace kestrix::core
