import QtQuick
import Kestrix.SharedUi

// The short scanning page a feature shows before its results: a white ring fills over the
// total time while the step texts slide past below it; then the page closes itself with
// true. The back button leaves it earlier with no result. Pushed by FeatureScanPage::show
// with the route arguments pageName, title, steps and totalTime (ms).
Item {
    id: page

    property var routeArguments: ({})
    readonly property alias controller: scan

    FeatureScanController {
        id: scan
        objectName: "featureScanController"
        page: page
        pageName: page.routeArguments.pageName || ""
        steps: page.routeArguments.steps || []
        totalTime: page.routeArguments.totalTime || 0
    }

    Component.onCompleted: scan.start()

    TransparentAppBar {
        id: appBar
        objectName: "featureScanAppBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: page.routeArguments.title || ""
        // The page stands on the purple gradient: its lighter end, the harder one for white.
        surfaceColor: "#7249CE"
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom; bottomMargin: 80 }

        Column {
            anchors.centerIn: parent
            width: parent.width

            Canvas {
                id: ring
                objectName: "featureScanRing"
                readonly property real progress: scan.progress
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64
                onProgressChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 6
                    ctx.lineCap = "round"
                    const r = (width - ctx.lineWidth) / 2
                    ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.2)
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
                    ctx.stroke()
                    if (progress > 0) {
                        ctx.strokeStyle = "white"
                        ctx.beginPath()
                        ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * progress)
                        ctx.stroke()
                    }
                }
            }

            Item {
                id: carousel
                objectName: "featureScanSteps"
                width: parent.width
                height: 60
                clip: true
                readonly property real pageWidth: width * 0.8
                // The next step comes in from the reading end: from the right, under
                // LayoutMirroring from the left (the steps run right to left, the row moves right).
                readonly property bool rightToLeft: LayoutMirroring.enabled

                Row {
                    objectName: "featureScanStepRow"
                    LayoutMirroring.enabled: false
                    layoutDirection: carousel.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
                    x: (carousel.width - carousel.pageWidth) / 2
                       - (carousel.rightToLeft ? scan.shownSteps.length - 1 - scan.currentStep : scan.currentStep)
                         * carousel.pageWidth
                    height: parent.height

                    // Only the advances slide; the first layout places the row at once.
                    Behavior on x {
                        enabled: scan.currentStep > 0
                        NumberAnimation {
                            duration: scan.transitionDuration
                            easing.type: Easing.Bezier
                            easing.bezierCurve: [0.25, 0.1, 0.25, 1.0, 1, 1]
                        }
                    }

                    Repeater {
                        model: scan.shownSteps

                        Item {
                            required property string modelData
                            required property int index
                            width: carousel.pageWidth
                            height: carousel.height

                            KitText {
                                objectName: "featureScanStep" + index
                                anchors.centerIn: parent
                                width: Math.min(250, parent.width) - 10
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                textStyle: TextStyles.getLight(14, 0.8)
                                text: modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
