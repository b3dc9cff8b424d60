import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The permission sheet's one page: why both accesses are needed and the steps to grant each
// in the system settings, with "Open settings" at the bottom. Reports
// "NoNetworkAndLocationAccessShown" when made; the sheet closes by itself once both are
// granted (SpyCamDetectorFlow checks every second).
Item {
    id: step
    objectName: "spyCamPermissionStep"

    property var texts: null
    // Opens the App's page in the system settings.
    property var openSettings: null

    function close() {
        const navigator = Navigation.of(step)
        if (navigator) navigator.removeRoute(navigator.routeOf(step))
    }

    Component.onCompleted: SpyCamAnalytics.track("NoNetworkAndLocationAccessShown")

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 36
        height: 5
        radius: 2.5
        color: Qt.rgba(0, 0, 0, 0.2)
    }

    KitIcon {
        id: closeIcon
        objectName: "spyCamPermissionClose"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        codePoint: 0xF7EB
        size: 24
        color: KitColors.navy

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: step.close()
        }
    }

    Flickable {
        anchors.top: closeIcon.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: button.top
        contentHeight: column.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            width: step.width - 48
            spacing: 16

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(24)
                text: step.texts ? step.texts.spyCamNoAccessTitleIos : ""
            }

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDark(16)
                text: step.texts ? step.texts.spyCamNoAccessDescriptionIos : ""
            }

            KitText {
                width: parent.width
                textStyle: TextStyles.getDarkBold(16)
                text: step.texts ? step.texts.spyCamNetworkAccessLabel : ""
            }

            StepsMarkdown {
                width: parent.width
                text: step.texts ? step.texts.spyCamIosStepsNetwork : ""
                digits: step.texts
            }

            KitText {
                width: parent.width
                textStyle: TextStyles.getDarkBold(16)
                text: step.texts ? step.texts.spyCamLocationAccessLabel : ""
            }

            StepsMarkdown {
                width: parent.width
                text: step.texts ? step.texts.spyCamIosStepsLocation : ""
                digits: step.texts
            }
        }
    }

    RoundedTextButton {
        id: button
        objectName: "spyCamPermissionOpenSettings"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 + ScreenLayout.safeAreaBottom
        width: Math.min(311, parent.width - 48)
        height: 48
        text: step.texts ? step.texts.spyCamOpenSettings : ""
        action: function() {
            SpyCamAnalytics.track("OpenSettingsClicked")
            if (step.openSettings) step.openSettings()
        }
    }
}
