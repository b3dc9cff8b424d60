import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SystemCheck
import Kestrix.Support

// The jailbreak check tile: jailbroken (with "Fix my device manually", which opens the
// unjailbreak steps) or not, with the safe-version text on OS versions 17 and later; when
// the last check could not be done, it says so under the neutral badge (no verdict: the
// answer is unknown).
CommonTile {
    id: tile
    objectName: "iosJailbreakTile"

    property SystemCheckCubit cubit: null
    property var texts: null
    readonly property bool failed: cubit ? cubit.jailbreakCheckFailed : false
    readonly property bool jailbroken: cubit && !failed ? cubit.jailbroken : false

    title: texts ? texts.systemCheckJailbreakDetectorTitle : ""
    header: !texts ? "" : failed ? texts.systemCheckJailbreakHeaderCheckFailed
                     : jailbroken ? texts.systemCheckJailbreakHeaderJailbroken : texts.systemCheckJailbreakHeaderNotJailbroken
    status: failed ? "warning" : jailbroken ? "critical" : "done"
    info: function() {
        Dialogs.showImageTextDialog(tile, "assets/images/dashboard/jailbreak.png", texts.systemCheckGotIt,
                                    "WhatIsJailbreak", function(dialog) { Navigation.of(dialog).pop(true) },
                                    texts.systemCheckWhatIsJailbreakSubtitle, texts.systemCheckWhatIsJailbreakTitle,
                                    TextStyles.getDark(16, 0.5))
    }

    KitText {
        objectName: "jailbreakDescription"
        width: parent.width
        wrapMode: Text.Wrap
        textStyle: TextStyles.getLight(14)
        text: !tile.texts || !tile.cubit ? ""
            : tile.failed ? tile.texts.systemCheckJailbreakDescCheckFailed
            : tile.jailbroken ? tile.texts.systemCheckJailbreakDescJailbroken
            : tile.cubit.safeFromJailbreaks ? tile.texts.systemCheckJailbreakDescSafeVersion(tile.cubit.currentVersion)
            : tile.texts.systemCheckJailbreakDescNotJailbroken
    }
    Item { width: 1; height: 20; visible: tile.jailbroken }
    RoundedTextButton {
        objectName: "jailbreakFixButton"
        visible: tile.jailbroken
        width: parent.width
        analyticsName: "JailbreakTitleFix"
        text: tile.texts ? tile.texts.systemCheckFixManually : ""
        action: function(navigator) { navigator.pushPage(jailbreakSteps, "JailbreakSteps") }
    }
    Item { width: 1; height: 10 }

    Component {
        id: jailbreakSteps
        FutureStepsPage {
            title: tile.texts.systemCheckJailbreakStepsHeader
            description: tile.texts.systemCheckJailbreakStepsDescription
            subheader: tile.texts.systemCheckJailbreakStepsSubheader
            steps: tile.texts.systemCheckJailbreakStepsSteps
            digits: tile.texts
            closingText: tile.texts.systemCheckJailbreakStepsBottomText
            // "Email us" straddling the header's lower edge; where the request came from: a guide's steps.
            supportButton: Component { ChatButton { analyticsName: "StepsChat"; source: 31 } }
        }
    }
}
