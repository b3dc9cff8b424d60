import QtQuick
import Kestrix.SharedUi

// The results view: the network block, the trusted label and cards, the suspicious label
// and cards (both labels also when their group is empty; cards numbered from 1 within their
// group, in sweep order) and "Rescan". A card opens its device's sheet through `openDevice`.
// A list view, so only the rows in and near the window exist: a network of hundreds of
// devices costs the few cards that show; the kit's, so its header stays whole in view while
// it settles. Its rows are the trusted devices, the suspicious label, then the suspicious
// devices; the network block and the trusted label are its header, "Rescan" its footer.
HeaderListView {
    id: view
    objectName: "spyCamResultsView"

    property string networkName: ""
    property var trustedDevices: []
    property var suspiciousDevices: []
    property var texts: null
    // function(name, address, suspicious)
    property var openDevice: null
    property var rescan: null

    readonly property int labelRow: trustedDevices.length

    model: trustedDevices.length + 1 + suspiciousDevices.length
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    header: Column {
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
    }

    delegate: Loader {
        id: row

        required property int index
        readonly property bool suspicious: index > view.labelRow
        readonly property var device: index === view.labelRow ? null
                                    : suspicious ? view.suspiciousDevices[index - view.labelRow - 1]
                                                 : view.trustedDevices[index]

        width: view.width
        sourceComponent: device ? card : suspiciousLabel

        Component {
            id: card

            Item {
                height: deviceCard.height + 8

                DeviceCard {
                    id: deviceCard
                    width: parent.width
                    suspicious: row.suspicious
                    number: row.device.number
                    address: row.device.address
                    texts: view.texts
                    onOpened: name => { if (view.openDevice) view.openDevice(name, row.device.url, suspicious) }
                }
            }
        }

        Component {
            id: suspiciousLabel

            Item {
                height: label.height + 24

                CategoryLabel {
                    id: label
                    objectName: "spyCamSuspiciousLabel"
                    y: 12
                    width: parent.width
                    suspicious: true
                    text: view.texts ? view.texts.spyCamSuspiciousDevices : ""
                }
            }
        }
    }

    footer: Item {
        width: view.width
        height: 88

        RoundedTextButton {
            objectName: "spyCamRescan"
            anchors.centerIn: parent
            width: 311
            height: 48
            text: view.texts ? view.texts.spyCamRescan : ""
            analyticsName: "SpyCamScanRescanStarted"
            action: function() { if (view.rescan) view.rescan() }
        }
    }
}
