import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.ActivationFlow

// The scan of all features as a short show (route named by its screen name): the title,
// the scanning animation played once over 2.2 s per step, and a carousel of the step lines
// that moves on by itself; the page closes itself after the steps (ScanningPageController),
// while the scan it started goes on. Route arguments: title, screenName, steps, flow (whose
// startScan runs the scan).
Rectangle {
    id: page
    objectName: "ScanningPage"

    property var routeArguments: ({})
    readonly property var flow: routeArguments.flow || null
    readonly property alias controller: scan

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    ScanningPageController {
        id: scan
        objectName: "scanningPageController"
        page: page
        screenName: page.routeArguments.screenName || ""
        steps: page.routeArguments.steps || []
        startScan: function() { if (page.flow) page.flow.startScan() }
    }

    Component.onCompleted: scan.start()

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: ScreenLayout.topPadding + 40 }

        KitText {
            objectName: "scanningTitle"
            x: 24
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(26)
            text: page.routeArguments.title || ""
        }
        Item { width: 1; height: 39 }

        ScanAnimation { width: parent.width; duration: scan.animationDuration }

        Item {
            id: carousel
            objectName: "scanningSteps"
            width: parent.width
            height: 60
            clip: true
            readonly property real pageWidth: width * 0.8

            // The next step comes in from the reading end: from the right, under LayoutMirroring
            // from the left (the steps run right to left and the row moves rightwards).
            readonly property bool rightToLeft: LayoutMirroring.enabled
            Row {
                LayoutMirroring.enabled: false
                layoutDirection: carousel.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
                x: (carousel.width - carousel.pageWidth) / 2
                   - (carousel.rightToLeft ? scan.steps.length - 1 - scan.currentStep : scan.currentStep) * carousel.pageWidth
                height: parent.height
                Behavior on x { NumberAnimation { duration: scan.transitionDuration; easing.type: Easing.InOutQuad } }

                Repeater {
                    model: scan.steps

                    Item {
                        required property string modelData
                        required property int index
                        readonly property bool seen: scan.seenSteps.indexOf(index) >= 0
                        width: carousel.pageWidth
                        height: carousel.height

                        Rectangle {
                            objectName: "scanningStep" + index
                            anchors.centerIn: parent
                            width: Math.min(250, parent.width - 10)
                            height: 44
                            radius: 24
                            color: Qt.rgba(0xF2 / 255, 0xF2 / 255, 0xFB / 255, parent.seen ? 0.6 : 1)
                            border.width: parent.seen || index === scan.currentStep ? 1 : 0
                            border.color: "#5CD6C0"

                            KitText {
                                anchors.centerIn: parent
                                width: parent.width - 16
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                textStyle: TextStyles.getDark(14)
                                text: modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
