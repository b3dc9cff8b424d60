import QtQuick
import Kestrix.App
import Kestrix.SpywareScan as SpywareScan

// The hidden-app scan's results page over the App's state holder.
SpywareScan.SpywareScanPage {
    cubit: AppServices.spywareScanCubit
    texts: AppServices.localization.texts
    review: AppServices.appReview
    showTutorial: function(navigator) { return AppServices.showSpywareScanTutorial(navigator) }
}
