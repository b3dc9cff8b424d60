import QtQuick
import Kestrix.Support
import Kestrix.Manuals

// The support button ("Email us") for users in the United States only: nothing until the
// country is known, and nothing elsewhere or when it cannot be told. Asked anew whenever
// the button is made.
Item {
    id: holder
    objectName: "chatBtnForUS"

    property AntiSpySetupFeature feature: null
    property string analyticsName
    property int source: 31
    property var analyticsProperties: ({})
    property var texts: null
    property bool shown: false

    implicitHeight: shown ? button.implicitHeight : 0
    height: implicitHeight
    visible: shown

    Component.onCompleted: {
        if (!feature) return
        const answer = feature.isUserInUsa()
        answer.whenSettled(holder, function() { holder.shown = !answer.hasFailed && answer.result === true })
    }

    ChatButton {
        id: button
        width: holder.width
        analyticsName: holder.analyticsName
        source: holder.source
        analyticsProperties: holder.analyticsProperties
        texts: holder.texts
    }
}
