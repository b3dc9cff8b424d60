/*
 * Serves product values as static reads over CoreConfig::global(), each caching its first result
 * in its own function-local optional through once(). Legal's two addresses are built on
 * legalHostName and so reuse its cached domain. shareAppText is a fixed string, and MixpanelConfig
 * is read anew on every call; neither of them is cached.
 */
#include "kestrix_core/config/product_facades.h"

#include <optional>

#include "kestrix_core/config/core_config.h"

namespace kestrix::core {
namespace {

// Computes a value once; a failed computation is not kept.
template <typename Compute>
QString once(std::optional<QString>& slot, Compute compute) {
  // If compute throws, slot stays empty and the exception passes out, so the next read tries
  // again.
  if (!slot) slot = compute();
  return *slot;
}

}  // namespace

QString Product::productName() {
  static std::optional<QString> value;
  return once(value, [] { return CoreConfig::global().productName(); });
}

QString Product::appStoreId() {
  static std::optional<QString> value;
  return once(value, [] { return CoreConfig::global().appStoreId(); });
}

QString Legal::legalHostName() {
  static std::optional<QString> value;
  return once(value, [] { return QStringLiteral("https://") + CoreConfig::global().domain(); });
}

QString Legal::eulaUrl() {
  static std::optional<QString> value;
  return once(value, [] { return legalHostName() + QStringLiteral("/eula"); });
}

QString Legal::privacyPolicyUrl() {
  static std::optional<QString> value;
  return once(value, [] { return legalHostName() + QStringLiteral("/privacy-policy"); });
}

QString AppsFlyerConfig::shareAppText() {
  return QStringLiteral(
      "Hey! I found this app called Kestrix Anti Spy that helps protect your phone from spying and "
      "unauthorized access. It scans for security risks, detects hidden spy cameras, and even notifies "
      "you if someone tries to unlock your phone. Super useful for privacy! Check it out!");
}

QString AppsFlyerConfig::shareAppLink() {
  static std::optional<QString> value;
  return once(value, [] { return CoreConfig::global().shareAppLink(); });
}

// Only the token comes from the configuration; the three options keep their default of false.
MixpanelConfig MixpanelConfig::fromProductConfig() { return {CoreConfig::global().mixpanelToken()}; }

}  // namespace kestrix::core
