import QtQuick
import Qt.labs.lottieqt
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Manuals

// A completion popup, the content of a rounded bottom sheet: the handle and the close
// button, the picture on its backdrop (with the celebration animation for an area), the
// header and the subheader, and "Got it". `general` makes it the popup of everything done
// (its own picture and texts, no animation); otherwise it is the popup of the area
// `category` with the picture and texts given. Reports "ShowAllDonePopup" with the category
// each time it is made.
Item {
    id: popup
    objectName: "allDonePage"

    property var texts: null
    property bool general: false
    property string picture: ""
    property string header: ""
    property string subheader: ""
    property string category: ""

    readonly property var properties: ({ category: general ? "all_areas_finished" : category })

    function close() {
        const navigator = Navigation.of(popup)
        if (navigator) navigator.removeRoute(navigator.routeOf(popup))
    }

    Component.onCompleted: ManualsAnalytics.track("ShowAllDonePopup", properties)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 36
        height: 5
        radius: height / 2
        color: popup.KitTheme.theme.colorScheme.onSurface
        opacity: 0.2
    }
    Item {
        id: closeButton
        objectName: "allDoneClose"
        anchors { right: parent.right; rightMargin: 12 }
        y: 11
        width: 40
        height: 40
        KitIcon { anchors.centerIn: parent; codePoint: 0xF7EB; size: 24; color: TextStyles.getDark(16).color }
        MouseArea { anchors.fill: parent; onClicked: popup.close() }
    }

    Flickable {
        anchors { top: closeButton.bottom; left: parent.left; right: parent.right; bottom: gotIt.top; bottomMargin: 16 }
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 16

            Item {
                objectName: "allDonePicture"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 295
                height: 295
                RoundedClip {
                    anchors.fill: parent
                    radius: 24
                    Image {
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        source: "qrc:/assets/images/anti_spy_setup/as_done_popup_bg.jpg"
                    }
                }
                Image {
                    anchors.centerIn: parent
                    width: popup.general ? 260 : 240
                    height: popup.general ? 260 : 232
                    fillMode: Image.PreserveAspectFit
                    source: popup.general ? "qrc:/assets/images/anti_spy_setup/as_all_done.png" : "qrc:/" + popup.picture
                }
                Loader {
                    anchors.fill: parent
                    active: !popup.general
                    sourceComponent: AllDoneLottie {}
                }
            }
            KitText {
                objectName: "allDoneHeader"
                x: 21
                width: parent.width - 42
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                textStyle: TextStyles.getDarkBold(26)
                text: popup.general ? (popup.texts ? popup.texts.manualsAllDoneTitle : "") : popup.header
            }
            KitText {
                x: 30
                width: parent.width - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDark(16)
                text: popup.general ? (popup.texts ? popup.texts.manualsAllDoneDescription : "") : popup.subheader
            }
        }
    }

    RoundedTextButton {
        id: gotIt
        objectName: "allDoneGotIt"
        x: 24
        width: parent.width - 48
        anchors { bottom: parent.bottom; bottomMargin: 32 + ScreenLayout.safeAreaBottom }
        text: popup.texts ? popup.texts.manualsGotIt : ""
        analyticsName: "WellDonePopup"
        analyticOptions: popup.properties
        action: function() { popup.close() }
    }
}
