#pragma once

#include <QString>
#include <optional>

#include "kestrix_core/account/data_models/account_info.h"
#include "settings_ui/helpers/wrapped.h"

namespace kestrix::settings_ui {

// What the settings pages show: the signed-in user's account record (none while signed
// out), whether an account operation runs, and a localised failure waiting to be shown.
struct SettingsState {
  std::optional<core::AccountInfo> accountInfo;
  bool isProgress = false;
  std::optional<QString> error;

  SettingsState copyWith(std::optional<Wrapped<std::optional<core::AccountInfo>>> accountInfo = {},
                         std::optional<bool> isProgress = {},
                         std::optional<Wrapped<std::optional<QString>>> error = {}) const {
    return {accountInfo ? accountInfo->value : this->accountInfo, isProgress.value_or(this->isProgress),
            error ? error->value : this->error};
  }

  bool operator==(const SettingsState&) const = default;
};

}  // namespace kestrix::settings_ui
