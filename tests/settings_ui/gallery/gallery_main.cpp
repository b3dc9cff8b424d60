// Renders the settings module's pages (the *.gallery files under tests/settings_ui) offscreen
// to <output directory>/<name>.png, in the App's settings theme. Scenes see, besides the
// kit's context properties, `settingsSignedIn`, `settingsSignedOut`, `settingsPending` and
// `settingsLongAddress` (state holders signed in, signed out, with a deletion pending, and
// signed in with an address of 254 characters), `settingsServices`, `settingsTexts` (English),
// `settingsTextsDe` (German), `settingsTextsRtl` (Arabic) and `settingsThemeFactory`.
//   settings_ui_gallery <output directory> <gallery directory> [<bottom inset>]

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

#include "app/create_settings_theme.h"
#include "gallery_runner.h"
#include "kestrix_core/config/application_core_config.h"
#include "kestrix_core/config/core_config.h"
#include "l10n/localization_scope.h"
#include "platform/async/fake_clock.h"
#include "platform/clipboard/recording_clipboard.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "settings_ui/l10n/settings_ui_localization_scope.h"
#include "settings_ui/support/settings_account_repository.h"
#include "settings_ui/theme/settings_theme_provider.h"
#include "settings_ui/views/cubit/settings_cubit.h"
#include "settings_ui/views/register_settings_ui_types.h"
#include "settings_ui/views/settings_module_services.h"

using namespace kestrix;
using namespace kestrix::settings_ui;

namespace {

// One state holder over its own repository.
struct GalleryAccount {
  // Signs in before the cubit is made, so the cubit finds the stored record from its start rather
  // than waiting for a stream event.
  explicit GalleryAccount(platform::Clock& clock, std::optional<core::AccountInfo> account) {
    if (account) repository.signIn(*account);
    cubit = std::make_unique<SettingsCubit>(repository, SettingsCubit::Callbacks{},
                                            SettingsCubit::ErrorTexts{"Failed to delete account", "Failed to restore account"},
                                            clock);
  }
  // Declared before the cubit: members are destroyed in reverse order, so the repository outlives
  // the cubit it was given to.
  test::SettingsAccountRepository repository;
  std::unique_ptr<SettingsCubit> cubit;
};

}  // namespace

int main(int argc, char** argv) {
  // Every object here lives in main, so it is still alive for as long as runGallery and its engine
  // run.
  platform::FakeClock clock;
  platform::RecordingUrlLauncher launcher;
  platform::RecordingClipboard clipboard;
  platform::InAppReview review(launcher, QString());
  // Left empty here and filled by prepare, which is given the engine that the scenes use.
  std::unique_ptr<l10n::LocalizationScope> english, german, arabic;
  std::unique_ptr<SettingsUiLocalizationScope> texts, textsDe, textsRtl;
  std::unique_ptr<GalleryAccount> signedIn, signedOut, pending, longAddress;
  std::unique_ptr<SettingsModuleServices> services;
  std::unique_ptr<SettingsThemeFactory> themeFactory;
  const auto prepare = [&](QQmlEngine& engine) {
    // Leaves a config that is already set in place, so the global is set at most once.
    if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<core::ApplicationCoreConfig>());
    english = std::make_unique<l10n::LocalizationScope>(QStringLiteral("en"));
    german = std::make_unique<l10n::LocalizationScope>(QStringLiteral("de"));
    arabic = std::make_unique<l10n::LocalizationScope>(QStringLiteral("ar"));
    // Each module scope follows its own language scope, so English, German and Arabic texts can be
    // shown side by side.
    texts = std::make_unique<SettingsUiLocalizationScope>(*english);
    textsDe = std::make_unique<SettingsUiLocalizationScope>(*german);
    textsRtl = std::make_unique<SettingsUiLocalizationScope>(*arabic);
    // Two accounts share this address; the pending one is marked for deletion.
    signedIn = std::make_unique<GalleryAccount>(clock, test::accountOf(QStringLiteral("ann.lee@example.com")));
    signedOut = std::make_unique<GalleryAccount>(clock, std::nullopt);
    pending = std::make_unique<GalleryAccount>(clock, test::accountOf(QStringLiteral("ann.lee@example.com"), true));
    // The parts add up to 64 + 1 + 63 + 1 + 63 + 1 + 57 + 4 = 254 characters, with a local part of
    // 64.
    longAddress = std::make_unique<GalleryAccount>(
        clock, test::accountOf(QString(64, u'a') + u'@' + QString(63, u'b') + u'.' + QString(63, u'c') + u'.' +
                               QString(57, u'd') + QStringLiteral(".com")));
    // The services act on the signed-in account's repository, whichever of the four state holders
    // a scene shows.
    services = std::make_unique<SettingsModuleServices>(
        SettingsModuleServices::Devices{signedIn->repository, launcher, clipboard, review});
    // The factory is given the App's own theme function, so the pages are drawn in the App's
    // settings theme.
    themeFactory = std::make_unique<SettingsThemeFactory>(app::createSettingsTheme);
    // The names set here are the ones that the gallery scenes refer to.
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("settingsSignedIn"), signedIn->cubit.get());
    context->setContextProperty(QStringLiteral("settingsSignedOut"), signedOut->cubit.get());
    context->setContextProperty(QStringLiteral("settingsPending"), pending->cubit.get());
    context->setContextProperty(QStringLiteral("settingsLongAddress"), longAddress->cubit.get());
    context->setContextProperty(QStringLiteral("settingsServices"), services.get());
    context->setContextProperty(QStringLiteral("settingsTexts"), texts.get());
    context->setContextProperty(QStringLiteral("settingsTextsDe"), textsDe.get());
    context->setContextProperty(QStringLiteral("settingsTextsRtl"), textsRtl.get());
    context->setContextProperty(QStringLiteral("settingsThemeFactory"), themeFactory.get());
  };
  // The module's import is named for the gallery along with the type registration and the prepare
  // step.
  return runGallery(argc, argv, {{QStringLiteral("Kestrix.SettingsUi")}, registerSettingsUiTypes, prepare});
}
