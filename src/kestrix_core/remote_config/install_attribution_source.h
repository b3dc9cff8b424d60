#pragma once

#include <QString>
#include <optional>

namespace kestrix::core {

// What the stored install attribution says (install attribution answers it).
class InstallAttributionSource {
 public:
  virtual ~InstallAttributionSource() = default;

  // True unless the install is marked as coming from a campaign.
  virtual bool isOrganic() const = 0;
  // The iteration label of the attribution, if any.
  virtual std::optional<QString> getIteration() const = 0;
};

}  // namespace kestrix::core
