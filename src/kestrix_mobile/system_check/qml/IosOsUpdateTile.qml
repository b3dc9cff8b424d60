import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SystemCheck
import Kestrix.Support

// The OS-update check tile: up to date, out of date (both versions and "Update iOS
// manually", which opens the update steps), or, when the latest version could not be read,
// a check that could not be done (scan again), under the neutral badge.
CommonTile {
    id: tile
    objectName: "iosOsUpdateTile"

    property SystemCheckCubit cubit: null
    property var texts: null
    // A check that could not be done says so, whatever the answer kept from before.
    readonly property bool failed: cubit ? cubit.osCheckFailed : false
    readonly property bool due: cubit && !failed ? cubit.needUpdateOs : false

    title: texts ? texts.systemCheckOsCheckTitle : ""
    header: !texts ? "" : due ? texts.systemCheckOsHeaderOutOfDate
                     : failed ? texts.systemCheckOsHeaderCheckFailed : texts.systemCheckOsHeaderUpToDate
    status: failed ? "warning" : due ? "critical" : "done"
    info: function() {
        Dialogs.showImageTextDialog(tile, "assets/images/dashboard/update.png", texts.systemCheckGotIt,
                                    "WhatIsOSSystemCheck", function(dialog) { Navigation.of(dialog).pop(true) },
                                    texts.systemCheckWhatIsOsCheckSubtitle, texts.systemCheckWhatIsOsCheckTitle,
                                    TextStyles.getDark(16, 0.5))
    }

    KitText {
        objectName: "osUpdateDescription"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.RichText
        textStyle: TextStyles.getLight(14)
        text: !tile.texts || !tile.cubit ? ""
            : tile.failed ? KitMarkup.escaped(tile.texts.systemCheckOsDescCheckFailed)
            : KitMarkup.escaped(tile.texts.systemCheckOsDescPrefix)
              + "<b>" + KitMarkup.escaped(tile.due ? tile.texts.systemCheckOsDescOutOfDateBold
                                                   : tile.texts.systemCheckOsDescUpToDateBold) + "</b>"
              + (tile.due ? KitMarkup.escaped(tile.texts.systemCheckOsDescCurrentVersion(tile.cubit.currentVersion))
                            + KitMarkup.escaped(tile.texts.systemCheckOsDescLatestVersion(tile.cubit.newVersion))
                            + KitMarkup.escaped(tile.texts.systemCheckOsDescOutOfDateSuffix)
                          : "")
    }
    Item { width: 1; height: 15; visible: tile.due }
    RoundedTextButton {
        objectName: "osUpdateFixButton"
        visible: tile.due
        width: parent.width
        analyticsName: "OsUpdateFix"
        text: tile.texts ? tile.texts.systemCheckUpdateIosManually : ""
        action: function(navigator) { navigator.pushPage(osUpdateSteps, "OsUpdateSteps") }
    }
    Item { width: 1; height: 10 }

    Component {
        id: osUpdateSteps
        FutureStepsPage {
            title: tile.texts.systemCheckOsUpdateStepsHeader
            description: tile.texts.systemCheckOsUpdateStepsDescription
            subheader: tile.texts.systemCheckOsUpdateStepsSubheader
            steps: tile.texts.systemCheckOsUpdateStepsSteps
            digits: tile.texts
            closingText: tile.texts.systemCheckOsUpdateStepsBottomText
            // "Email us" straddling the header's lower edge; where the request came from: the update steps.
            supportButton: Component { ChatButton { analyticsName: "StepsChat"; source: 33 } }
        }
    }
}
