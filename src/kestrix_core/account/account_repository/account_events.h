#pragma once

#include <QString>

namespace kestrix::core {

// Events of the account-events stream.
enum class AccountEvents {
  // The signed-in e-mail differs from the one that signed in before on this device.
  accountEmailChanged,
};

// The text form: "AccountEvents.accountEmailChanged".
QString accountEventsToString(AccountEvents event);

}  // namespace kestrix::core
