import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Dashboard

// The score card: the score outline in the band's colour with the score inside (always
// left to right), "Anti-spy score is" over the translated status, and with `showsDetails`
// a round details button that opens the score explanation page. A tap elsewhere on the
// card is only reported.
Rectangle {
    id: card
    objectName: "scoreStatus"

    property real score: 0
    property bool showsDetails: false
    property var texts: null
    readonly property var band: ScoreBands.of(score)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 92
    radius: KitTheme.theme.cardRadius
    color: KitTheme.theme.cardColor

    MouseArea {
        objectName: "scoreWidgetTap"
        anchors.fill: parent
        onClicked: DashboardAnalytics.track("ScoreWidgetClick")
    }

    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        spacing: 16

        SquarePercentIndicator {
            id: indicator
            objectName: "scoreIndicator"
            width: 130
            height: 60
            progress: card.score / 100
            progressColor: card.band.color
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Row {
                anchors.centerIn: parent

                KitText {
                    objectName: "scoreValue"
                    text: card.texts ? card.texts.digits(card.score.toFixed(0)) : card.score.toFixed(0)
                    textStyle: TextStyles.getDarkBold(36)
                }

                KitText {
                    anchors.baseline: parent.children[0].baseline
                    text: card.texts ? card.texts.digits("/100") : "/100"
                    // Half-transparent navy, as far as it stays readable on the card.
                    textStyle: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDarkBold(16),
                                                                          KitColors.withAlpha(KitColors.navy, 0.5)),
                                                     card.color)
                }
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - indicator.width - parent.spacing - (details.visible ? details.width + parent.spacing : 0)

            KitText {
                objectName: "scoreTitle"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeight: 0.9
                text: card.texts ? card.texts.dashboardAntiSpyScoreIs : ""
                textStyle: TextStyles.make(14, Font.Light, KitColors.navy)
            }

            KitText {
                objectName: "scoreStatusName"
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                text: ScoreBands.localizedStatus(card.band.statusName, card.texts)
                textStyle: TextStyles.getDarkBold(22)
            }
        }

        Rectangle {
            id: details
            objectName: "scoreDetailsButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: card.showsDetails
            width: 36
            height: 36
            radius: 18
            color: "white"

            KitIcon {
                anchors.centerIn: parent
                codePoint: 0xE15F
                size: 24
                color: KitColors.navy
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    DashboardAnalytics.track("ScoreDetailsClick")
                    // AntiSpyScorePage.show: the explanation page on the nearest navigator.
                    Navigation.of(card).pushPage("qrc:/Kestrix/Dashboard/AntiSpyScorePage.qml", "AntiSpyScore",
                                                 { score: card.score, texts: card.texts })
                }
            }
        }
    }
}
