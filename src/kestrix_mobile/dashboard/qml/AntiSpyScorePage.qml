import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Dashboard

// The page that explains the Anti-spy score (route "AntiSpyScore"), in the new light theme:
// the score card without its details button, what the score means, what raises and lowers
// it, one sample row per band, and how safe a good score is. Route arguments: score, texts.
Rectangle {
    id: page
    objectName: "AntiSpyScorePage"

    property var routeArguments: ({})
    readonly property real score: routeArguments.score || 0
    readonly property var texts: routeArguments.texts || null

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    component Heading: KitText {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(18)
    }

    component Body: KitText {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDark(16)
    }

    component Bullets: Column {
        property var lines: []
        width: parent ? parent.width : 0
        spacing: 8

        Repeater {
            model: parent.lines

            DotTextWidget {
                required property string modelData
                width: parent ? parent.width : 0
                text: modelData
            }
        }
    }

    Item {
        id: toolbar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenLayout.topPadding + 100

        Row {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 100

            MouseArea {
                objectName: "antiSpyScoreBack"
                width: 56
                height: parent.height
                onClicked: Navigation.of(page).maybePop()

                KitIcon {
                    anchors.centerIn: parent
                    codePoint: 0xE093
                    size: 24
                    color: KitColors.navy
                }
            }

            KitText {
                objectName: "antiSpyScoreTitle"
                width: parent.width - 112
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: page.texts ? page.texts.dashboardAntiSpyScoreTitle : ""
                textStyle: TextStyles.getDarkBold(22)
            }

            Item { width: 56; height: 1 }
        }
    }

    Flickable {
        objectName: "antiSpyScoreList"
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom }
        contentHeight: column.height + 20
        // Its end keeps clear of the bottom inset, where the page's colour runs on.
        bottomMargin: ScreenLayout.safeAreaBottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 20
            width: parent.width - 40
            spacing: 20

            ScoreStatus {
                width: parent.width
                score: page.score
                texts: page.texts
            }

            Body {
                text: page.texts ? page.texts.dashboardAntiSpyScoreDescription : ""
            }

            Column {
                width: parent.width
                spacing: 8

                Heading { text: page.texts ? page.texts.dashboardAntiSpyScoreImprovesTitle : "" }

                Bullets {
                    lines: page.texts ? [page.texts.dashboardAntiSpyScoreImproves1, page.texts.dashboardAntiSpyScoreImproves2,
                                         page.texts.dashboardAntiSpyScoreImproves3, page.texts.dashboardAntiSpyScoreImproves4]
                                      : []
                }
            }

            Column {
                width: parent.width
                spacing: 8

                Heading { text: page.texts ? page.texts.dashboardAntiSpyScoreDropsTitle : "" }

                Bullets {
                    lines: page.texts ? [page.texts.dashboardAntiSpyScoreDrops1, page.texts.dashboardAntiSpyScoreDrops2,
                                         page.texts.dashboardAntiSpyScoreDrops3, page.texts.dashboardAntiSpyScoreDrops4]
                                      : []
                }
            }

            Column {
                width: parent.width
                spacing: 16

                Heading {
                    horizontalAlignment: Text.AlignHCenter
                    text: page.texts ? page.texts.dashboardAntiSpyScoreRangesTitle : ""
                }

                Repeater {
                    model: ScoreBands.sampleScores

                    ScoreRangeRow {
                        required property real modelData
                        objectName: "scoreRangeRow"
                        score: modelData
                        texts: page.texts
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 8

                Heading { text: page.texts ? page.texts.dashboardAntiSpyScoreSafeTitle : "" }
                Body { text: page.texts ? page.texts.digits(page.texts.dashboardAntiSpyScoreSafeBody) : "" }
            }
        }
    }
}
