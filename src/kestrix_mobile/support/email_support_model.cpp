/*
 * Runs the support sheet's two actions as detached tasks and reports their progress through the
 * single changed signal. writeEmail asks the launcher to open a mailto link for the address, and
 * copyAddress puts the address on the clipboard. Each task checks a QPointer to itself after its
 * await, so a model already deleted with its route is not touched.
 */
#include "kestrix_mobile/support/email_support_model.h"

#include <QPointer>
#include <QUrl>
#include <exception>

#include "kestrix_mobile/support/support_settings.h"
#include "platform/async/detach.h"
#include "platform/clipboard/clipboard.h"
#include "platform/url_launcher/url_launcher.h"

namespace kestrix::mobile {

EmailSupportModel::EmailSupportModel(platform::UrlLauncher& launcher, platform::Clipboard& clipboard,
                                     QString address, QObject* parent)
    : QObject(parent), launcher_(launcher), clipboard_(clipboard), address_(std::move(address)) {}

void EmailSupportModel::writeEmail() { detach(writeEmailAsync(), QStringLiteral("writing to support")); }

void EmailSupportModel::copyAddress() { detach(copyAddressAsync(), QStringLiteral("copying the support address")); }

QCoro::Task<> EmailSupportModel::writeEmailAsync() {
  // A second tap while the launcher is still pending returns at once.
  if (writing_) co_return;
  writing_ = true;
  // Clearing unavailable here hides the previous failure while the new attempt runs.
  unavailable_ = false;
  emit changed();
  const QUrl uri = support_settings::mailtoUri(address_);
  const QPointer<EmailSupportModel> self(this);
  bool opened = false;
  try {
    opened = co_await launcher_.open(uri);
  } catch (const std::exception&) {
    opened = false;
  }
  // When the model was deleted during the await, this returns without touching any member.
  if (!self) co_return;
  writing_ = false;
  unavailable_ = !opened;
  emit changed();
}

QCoro::Task<> EmailSupportModel::copyAddressAsync() {
  const QPointer<EmailSupportModel> self(this);
  co_await clipboard_.setText(address_);
  // copied only goes from false to true, so repeated copies emit changed only the first time.
  if (!self || copied_) co_return;
  copied_ = true;
  emit changed();
}

}  // namespace kestrix::mobile
