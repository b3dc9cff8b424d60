import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// A yes/no page of the questionnaire: two full-width cards; a tap sends the page's
// "ButtonClick" event with the answer and moves on at once (`next(navigator)`).
OnboardingFrame {
    id: page

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var texts: routeArguments.texts || null
    property var next: null
    property string answer: ""

    Component.onCompleted: if (onboarding) onboarding.track(objectName + "Shown")

    Column {
        id: cards
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        spacing: 12
        Repeater {
            model: page.texts ? [{ value: "Yes", label: page.texts.onboardingAnswerYes },
                                 { value: "No", label: page.texts.onboardingAnswerNo }] : []
            OptionCard {
                required property var modelData
                // The column's, not the parent's: a card taken out as the page goes has none.
                width: cards.width
                height: 70
                value: modelData.value
                label: modelData.label
                selected: page.answer === modelData.value
                onTapped: {
                    page.answer = page.answer === modelData.value ? "" : modelData.value
                    if (page.onboarding) page.onboarding.track(page.objectName + "ButtonClick", { text: modelData.value })
                    if (page.next) page.next(Navigation.of(page))
                }
            }
        }
    }
}
