#include "kestrix_core/account/helpers/email_syntax.h"

#include "shared_ui/email/email_syntax.h"

namespace kestrix::core {

// One check for every caller: the kit's e-mail fields and the account backend agree.
bool isValidEmail(const QString& text) { return shared_ui::isValidEmail(text); }

}  // namespace kestrix::core
