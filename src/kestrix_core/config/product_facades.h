#pragma once

#include <QString>

namespace kestrix::core {

// Static read-only views of the product configuration. Each value is computed on its first
// read and kept; a read before the configuration is set throws "CoreConfig is not
// initialized" and leaves the value uncomputed, so a later read succeeds.
struct Product {
  static QString productName();
  static QString appStoreId();
};

struct Legal {
  // "https://" + the maker's domain, without a trailing slash.
  static QString legalHostName();
  static QString eulaUrl();
  static QString privacyPolicyUrl();
};

struct AppsFlyerConfig {
  static QString shareAppText();
  static QString shareAppLink();
};

// The product-analytics destination's configuration: the project token, then three options.
struct MixpanelConfig {
  QString token;
  bool trackAutomaticEvents = false;
  bool optOutTrackingDefault = false;
  bool useIPv6 = false;

  // Throws "CoreConfig is not initialized" before the configuration is set.
  static MixpanelConfig fromProductConfig();
};

}  // namespace kestrix::core
