import QtQuick
import Kestrix.SharedUi

// The results view: the network block, the trusted label and cards, the suspicious label
// and cards (both labels also when their group is empty; cards numbered from 1 within their
// group, in sweep order) and "Rescan". A card opens its device's sheet through `openDevice`.
Flickable {
    id: view
    objectName: "spyCamResultsView"

    property string networkName: ""
    property var trustedDevices: []
    property var suspiciousDevices: []
    property var texts: null
    // function(name, address, suspicious)
    property var openDevice: null
    property var rescan: null

    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: view.width

        NetworkNameBlock {
            width: parent.width
            networkName: view.networkName
            texts: view.texts
        }

        Item { width: 1; height: 28 }

        CategoryLabel {
            objectName: "spyCamTrustedLabel"
            width: parent.width
            text: view.texts ? view.texts.spyCamTrustedDevices : ""
        }

        Item { width: 1; height: 12 }

        Repeater {
            model: view.trustedDevices

            Item {
                required property var modelData
                width: column.width
                height: trusted.height + 8

                DeviceCard {
                    id: trusted
                    width: parent.width
                    number: parent.modelData.number
                    address: parent.modelData.address
                    texts: view.texts
                    onOpened: name => { if (view.openDevice) view.openDevice(name, address, false) }
                }
            }
        }

        Item { width: 1; height: 12 }

        CategoryLabel {
            objectName: "spyCamSuspiciousLabel"
            width: parent.width
            suspicious: true
            text: view.texts ? view.texts.spyCamSuspiciousDevices : ""
        }

        Item { width: 1; height: 12 }

        Repeater {
            model: view.suspiciousDevices

            Item {
                required property var modelData
                width: column.width
                height: suspicious.height + 8

                DeviceCard {
                    id: suspicious
                    width: parent.width
                    suspicious: true
                    number: parent.modelData.number
                    address: parent.modelData.address
                    texts: view.texts
                    onOpened: name => { if (view.openDevice) view.openDevice(name, address, true) }
                }
            }
        }

        Item { width: 1; height: 20 }

        RoundedTextButton {
            objectName: "spyCamRescan"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 311
            height: 48
            text: view.texts ? view.texts.spyCamRescan : ""
            analyticsName: "SpyCamScanRescanStarted"
            action: function() { if (view.rescan) view.rescan() }
        }

        Item { width: 1; height: 20 }
    }
}
