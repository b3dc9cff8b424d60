import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// A device's sheet: grab handle, close icon, then (scrollable, 24 in from the sides) the
// group's eye and the device's name, and for a trusted device why it is trusted; for a
// suspicious one how to check whether it is a hidden camera and, under the scrollable part,
// the device's own web page, 250 high above the bottom inset (DeviceWebPage, loaded when the
// sheet opens). Where the web engine cannot be loaded (not installed, or an application
// without shared contexts), the page's address stands in its place as a link that opens in
// the browser through `urlOpener`.
Item {
    id: sheet
    objectName: suspicious ? "spyCamSuspiciousSheet" : "spyCamTrustedSheet"

    property string name: ""
    // The device's own page, on the port the sweep probed it on ("http://192.168.1.40:8080").
    property string url: ""
    property bool suspicious: false
    property var texts: null
    property var urlOpener: null

    function close() {
        const navigator = Navigation.of(sheet)
        if (navigator) navigator.removeRoute(navigator.routeOf(sheet))
    }

    Rectangle {
        id: handle
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 36
        height: 5
        radius: 2.5
        color: "#C4C4C4"
    }

    KitIcon {
        id: closeIcon
        objectName: "spyCamSheetClose"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        codePoint: 0xF7EB
        size: 24
        color: KitColors.navy

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: sheet.close()
        }
    }

    Flickable {
        anchors.top: closeIcon.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: devicePage.top
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            width: sheet.width - 48
            spacing: 16

            Row {
                width: parent.width
                spacing: 8

                Image {
                    width: 32
                    height: 32
                    source: sheet.suspicious ? "qrc:/assets/images/spy_cam_detector/red_eye.png"
                                             : "qrc:/assets/images/spy_cam_detector/green_eye.png"
                }

                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: TextStyles.getDarkBold(18)
                    text: sheet.name
                }
            }

            KitText {
                visible: sheet.suspicious
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(16)
                text: sheet.texts ? sheet.texts.spyCamCheckHiddenCameraTitle : ""
            }

            CustomMarkdownWidget {
                visible: sheet.suspicious
                width: parent.width
                paragraphStyle: TextStyles.getDark(16)
                text: sheet.texts ? sheet.texts.spyCamCheckHiddenCameraSteps : ""
                digits: sheet.texts
            }

            KitText {
                visible: !sheet.suspicious
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDark(16)
                text: sheet.texts ? sheet.texts.spyCamTrustedDeviceDescription : ""
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(327, parent.width)
                height: info.implicitHeight + 32
                radius: 12
                color: "#D5D5E8"

                KitText {
                    id: info
                    x: 16
                    y: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: TextStyles.getDark(14)
                    text: sheet.texts ? (sheet.suspicious ? sheet.texts.spyCamSuspiciousDeviceInfo
                                                          : sheet.texts.spyCamTrustedDeviceInfo) : ""
                }
            }

            Text {
                objectName: "spyCamDevicePageLink"
                readonly property var linkStyle: TextStyles.withColor(TextStyles.getDarkBold(16), "#483FDD")
                visible: sheet.suspicious && devicePage.status !== Loader.Ready
                anchors.horizontalCenter: parent.horizontalCenter
                font.family: linkStyle.family
                font.pixelSize: linkStyle.size
                font.weight: linkStyle.weight
                font.letterSpacing: linkStyle.fontFor(text).letterSpacing
                font.underline: true
                color: linkStyle.color
                textFormat: Text.PlainText
                text: sheet.url

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: if (sheet.urlOpener) sheet.urlOpener.open(sheet.url)
                }
            }
        }
    }

    Loader {
        id: devicePage
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenLayout.safeAreaBottom
        height: status === Loader.Ready ? 250 : 0
        active: sheet.suspicious && DevicePageSupport.embedded
        source: "DeviceWebPage.qml"
        onLoaded: item.deviceUrl = Qt.binding(() => sheet.url)
    }

    // Rounds the page's top corners by 8: a frame in the sheet's colour whose inner edge is
    // rounded, laid over the page; its bottom lies below the sheet, so only the top shows
    // (above a bottom inset the page's bottom corners are rounded as well).
    Rectangle {
        visible: devicePage.status === Loader.Ready
        x: devicePage.x - 8
        y: devicePage.y - 8
        width: devicePage.width + 16
        height: devicePage.height + 32
        radius: 16
        color: "transparent"
        border.width: 8
        border.color: "#EBEBEE"
    }
}
