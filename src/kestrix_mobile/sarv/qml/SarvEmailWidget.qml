import QtQuick
import Kestrix.SharedUi

// One monitored address: the status circle (critical with breaches), the address, the
// count of found breaches, a Verify button only for an unverified address with breaches,
// and the remove icon. An address the service has not scanned (a row without `scanned`
// true) and without breaches shows no verdict: the neutral circle and "Couldn't be checked",
// never "No data breaches". `row` holds email, hasBreaches, foundCount, verified and scanned;
// `verify` (a function of the navigator, or null: no Verify action) and `remove` (a
// function) act.
Item {
    id: widget
    objectName: "sarvEmailWidget"

    property var row: ({})
    property var texts: null
    property var verifyButtonStyle: RoundedButtonStyles.plain
    property var verify: null
    property var remove: null
    readonly property bool showsVerify: row.verified !== true && row.hasBreaches === true
    readonly property bool noVerdict: row.scanned !== true && row.hasBreaches !== true

    implicitHeight: Math.max(56, column.implicitHeight + 16)

    CircleStatusWidget {
        id: status
        objectName: "sarvEmailStatus"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        size: 22
        status: widget.row.hasBreaches ? "critical" : widget.noVerdict ? "warning" : "done"
    }

    Column {
        id: column
        anchors { left: status.right; leftMargin: 12; right: removeIcon.left; rightMargin: 12
                  verticalCenter: parent.verticalCenter }
        spacing: 4

        // Scaled down to fit the column; an address too long for it even at the smallest
        // size keeps its size and breaks over lines, so it is read whole.
        FitText {
            objectName: "sarvEmailAddress"
            width: parent.width
            textStyle: TextStyles.getLightBold(16)
            text: widget.row.email || ""
        }
        KitText {
            objectName: "sarvEmailCount"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textStyle: TextStyles.getLight(14, 0.85)
            text: !widget.texts ? "" : widget.noVerdict ? widget.texts.sarvNotCheckedStatus
                                                        : widget.texts.sarvBreachesCount(widget.row.foundCount || 0)
        }
        RoundedTextButton {
            objectName: "verifySarvEmail"
            anchors.left: parent.left
            visible: widget.showsVerify
            width: 96
            height: 32
            analyticsName: "VerifySarvEmail"
            style: widget.verifyButtonStyle
            text: widget.texts ? widget.texts.sarvVerifyButton : ""
            action: widget.verify
        }
    }

    MouseArea {
        id: removeIcon
        objectName: "removeSarvEmail"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        onClicked: if (widget.remove) widget.remove()
        KitIcon { anchors.centerIn: parent; codePoint: 0xEFA9; size: 24; color: "white" }
    }
}
