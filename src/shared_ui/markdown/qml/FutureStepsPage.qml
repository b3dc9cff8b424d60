import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// A full page of instructions: a purple header (title, description, and the support
// button straddling its lower edge) and a pale body (subheader, the steps, a closing
// text), scrolling below the animated app bar and kept out of the side and bottom insets.
// Pulled down past its top it shows purple.
// The support button belongs to the application: `supportButton` is its component.
AnimatedAppBarScaffold {
    id: page
    safeAreaEdges: Qt.LeftEdge | Qt.RightEdge | Qt.BottomEdge

    property string steps: ""
    property string title: ""
    property string description: ""
    property string subheader: ""
    property string closingText: ""
    property Component supportButton: null
    property UrlOpener urlOpener: null
    // Writes the step numbers in the language's digits (a catalogue object; see CustomMarkdownWidget).
    property var digits: null

    Rectangle {
        objectName: "futureStepsOverscrollFill"
        width: page.width
        height: (page.Window.height > 0 ? page.Window.height : ScreenLayout.getScreenHeight(page)) / 2
        color: "#483FDD"
    }

    // The scroll starts below the app bar: what scrolls up is cut off at the bar's lower edge,
    // so nothing of it shows in the top inset or beside the back arrow.
    Flickable {
        id: scroll
        objectName: "futureStepsScroll"
        anchors { fill: parent; topMargin: page.appBarHeight }
        clip: true
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: content
            width: scroll.width

            Rectangle {
                id: headerBox
                objectName: "futureStepsHeader"
                width: parent.width
                height: header.height
                color: "#483FDD"

                Column {
                    id: header
                    width: parent.width

                    Item { width: 1; height: 20 }

                    KitText {
                        objectName: "futureStepsTitle"
                        x: 58
                        width: parent.width - 116
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getLightBold(24)
                        text: page.title
                    }

                    Item { width: 1; height: 8 }

                    KitText {
                        objectName: "futureStepsDescription"
                        x: 16
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getLight(16, 0.5)
                        text: page.description
                    }

                    // Room for the lowest marks of the last line (Arabic reaches below the
                    // line box) above the pale band.
                    Item { width: 1; height: 12 }

                    Item {
                        width: parent.width
                        height: Math.max(33, support.height)

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 33
                            color: "#F2F2FB"
                        }

                        Loader {
                            id: support
                            objectName: "futureStepsSupport"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                            width: parent.width - 32
                            sourceComponent: page.supportButton
                        }
                    }
                }
            }

            Rectangle {
                objectName: "futureStepsBody"
                width: parent.width
                // Down to the page's bottom when the steps are short.
                height: Math.max(body.height + 32, scroll.height - headerBox.height)
                color: "#F2F2FB"

                Column {
                    id: body
                    x: 16
                    y: 16
                    width: parent.width - 32

                    KitText {
                        objectName: "futureStepsSubheader"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getDarkBold(16)
                        text: page.subheader
                    }

                    StepsWidget {
                        objectName: "futureStepsSteps"
                        width: parent.width
                        text: page.steps
                        urlOpener: page.urlOpener
                        digits: page.digits
                    }

                    Item { width: 1; height: 24 }

                    KitText {
                        objectName: "futureStepsClosing"
                        x: 16
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getDark(16)
                        text: page.closingText
                    }
                }
            }
        }
    }
}
