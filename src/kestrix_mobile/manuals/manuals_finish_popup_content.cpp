/*
 * Holds the English header and subheader of the popup shown when a guide area is finished, keyed
 * by the area's name.
 */
#include "kestrix_mobile/manuals/manuals_finish_popup_content.h"

namespace kestrix::mobile {

const QHash<QString, ManualsFinishPopupContent>& manualsFinishPopup() {
  // A function-local static is built once, on first call, and C++ makes that first build
  // thread-safe. The keys are the same six as in manualsImages. RecommendationsProvider::readAreas
  // rejects any area whose name is not an image key, so every loaded area finds its popup here.
  static const QHash<QString, ManualsFinishPopupContent> popups = {
      {QStringLiteral("texts and calls"),
       {QStringLiteral("Congrats! Your text and calls are protected."),
        QStringLiteral("If you followed all our recommendations, it’s unlikely that someone will be able to listen to "
                       "your phone.")}},
      {QStringLiteral("device"),
       {QStringLiteral("That’s it! Your device is now secured."),
        QStringLiteral("The chance that a nosy person can break it is much lower thanks to the guides you’ve "
                       "followed.")}},
      {QStringLiteral("location"),
       {QStringLiteral("Look, your location is now hidden!"),
        QStringLiteral("Recommendations work, so if you followed them, your whereabouts are now secret.")}},
      {QStringLiteral("media files"),
       {QStringLiteral("Your media files are safe."),
        QStringLiteral("Well done! You’ve done your best to prevent spies from stealing your photos, videos, or audio "
                       "files.")}},
      {QStringLiteral("social media accounts"),
       {QStringLiteral("Your social media accounts are protected."),
        QStringLiteral("You’ve done your best to always retain your Facebook, Snapchat, Instagram, WhatsApp, or TikTok "
                       "profiles.")}},
      {QStringLiteral("online activity"),
       {QStringLiteral("Online activity is protected."),
        QStringLiteral("Did our recommendations help? If yes, you’ve hidden what you browse from prying eyes.")}},
  };
  // The reference stays valid for the whole process.
  return popups;
}

}  // namespace kestrix::mobile
