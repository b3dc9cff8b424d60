import QtQuick
import Kestrix.SharedUi
import Kestrix.InAppOnboarding

// A multiple-choice page of the questionnaire: "Pick as many options as you want.", the
// option cards (a two-column grid when `grid`, else full-width rows), and "Next", shown only
// while something is selected, carrying the page's name and the selected values in picking
// order. `next(navigator)` opens what follows.
OnboardingFrame {
    id: page

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var texts: routeArguments.texts || null
    // {value, label, icon}
    property var options: []
    property bool grid: false
    property real rowHeight: 70
    property var next: null
    readonly property alias selection: selection

    Component.onCompleted: if (onboarding) onboarding.track(objectName + "Shown")

    OptionSelection { id: selection }

    Column {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        spacing: 12

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(16, 0.7)
            text: page.texts ? page.texts.onboardingPickManyOptions : ""
        }

        Flickable {
            width: parent.width
            height: parent.height - y
            contentHeight: cards.height
            interactive: !page.grid
            clip: true

            Flow {
                id: cards
                width: parent.width
                spacing: 10

                Repeater {
                    model: page.options
                    OptionCard {
                        required property var modelData
                        width: page.grid ? (cards.width - cards.spacing) / 2 : cards.width
                        height: page.grid ? 112 : page.rowHeight
                        value: modelData.value
                        label: modelData.label
                        icon: modelData.icon || ""
                        selected: selection.selectedItems.indexOf(modelData.value) >= 0
                        onTapped: selection.toggle(modelData.value)
                    }
                }
            }
        }
    }

    footerContent: Item {
        anchors.fill: parent
        OnboardingButton {
            objectName: page.objectName + "Next"
            visible: selection.hasSelection
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            height: 56
            text: page.texts ? page.texts.commonNext : ""
            analyticsName: page.objectName
            analyticOptions: ({ selectedItems: Array.prototype.slice.call(selection.selectedItems) })
            action: function(navigator) { if (page.next) page.next(navigator) }
        }
    }
}
