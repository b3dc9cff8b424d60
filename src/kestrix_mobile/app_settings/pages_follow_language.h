#pragma once

namespace kestrix::l10n {
class LocalizationScope;
}

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// Pages take the catalogue they show from their route arguments (`texts`) and hand it on to
// the pages they open. From now on, every language switch of `localization` hands each page
// under `navigator` (nested navigators included) the new language's catalogue in place of
// the one it was opened with, so pages already on a stack change language with the rest of
// the App, and what they open next gets the new one. Ends with the navigator.
void makePagesFollowLanguage(platform::Navigator& navigator, l10n::LocalizationScope& localization);

}  // namespace kestrix::mobile
