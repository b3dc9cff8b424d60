import QtQuick
import Kestrix.SharedUi

// The network block of the scanning and results views: "NETWORK" in small type and, under
// it, the network's name centred in bold 16, or the request for the location permission
// when the device gives no name.
Column {
    id: block

    property string networkName: ""
    property var texts: null

    spacing: 4

    KitText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textStyle: TextStyles.getDark(10)
        text: block.texts ? block.texts.spyCamNetworkLabel : ""
    }

    KitText {
        objectName: "spyCamNetworkName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(16)
        text: block.networkName === "__SPYCAM_NEEDS_LOCATION_PERMISSION__"
              ? (block.texts ? block.texts.spyCamNeedsLocationPermission : "")
              : block.networkName
    }
}
