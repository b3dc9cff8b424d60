/*
 * Turns the account repository's e-mail-changed events into the push-notification source's change
 * signal, and keeps the subscription in a member.
 */
#include "app/account_email_adapter.h"

namespace kestrix::app {

AccountEmailAdapter::AccountEmailAdapter(core::AccountRepository& account, QObject* parent)
    : AccountEmailSource(parent), account_(account) {
  events_ = account_.listenAccountEvents(this, [this](core::AccountEvents event) {
    if (event == core::AccountEvents::accountEmailChanged) emit emailChanged();
  });
}

}  // namespace kestrix::app
