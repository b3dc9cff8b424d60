import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The kit's pill button around any content (placed inside, filling the button). `action`
// is called with the navigator nearest to the button; without one the button is inert
// and reports nothing. A press first sends "Button" + analyticsName + "Pressed" when
// `analyticsName` is set, then calls `action`; neither is awaited. The button is shaded while
// it is pressed, and only then: a phone has no hover, and the pointer's last place (where a tap
// was) must not keep a button shaded once what it opened has closed.
Item {
    id: button

    property var action: null
    property var analyticsName: undefined
    property var analyticOptions: undefined
    property var style: RoundedButtonStyles.plain
    readonly property bool active: typeof action === "function"
    readonly property alias pressed: touch.pressed
    default property alias content: holder.data

    implicitWidth: style.width
    implicitHeight: style.height
    activeFocusOnTab: active

    function press() {
        if (!active) return
        ButtonAnalytics.pressed(analyticsName, analyticOptions)
        action(Navigation.of(button))
    }

    ElevationShadow {
        anchors.fill: parent
        radius: face.radius
        elevation: button.style.elevation
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 30
        color: button.style.background
        border.width: button.style.borderWidth
        border.color: button.style.borderColor

        Rectangle {
            objectName: "roundedButtonShade"
            anchors.fill: parent
            radius: parent.radius
            color: "#0D000000"
            visible: touch.pressed
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    MouseArea {
        id: touch
        objectName: "roundedButtonTouch"
        anchors.fill: parent
        enabled: button.active
        onClicked: button.press()
    }

    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
}
