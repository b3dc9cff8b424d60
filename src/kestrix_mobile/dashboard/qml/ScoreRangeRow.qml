import QtQuick
import Kestrix.SharedUi
import Kestrix.Dashboard

// One row of the score explanation page's ranges: the score outline for a sample score in
// its band's colour with the translated status inside, beside "Score range: " and the band's
// range in bold.
Row {
    id: row

    property real score: 0
    property var texts: null
    readonly property var band: ScoreBands.of(score)

    spacing: 16

    SquarePercentIndicator {
        width: 130
        height: 60
        progress: row.score / 100
        progressColor: row.band.color

        KitText {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            text: ScoreBands.localizedStatus(row.band.statusName, row.texts)
            textStyle: TextStyles.getDarkBold(20)
        }
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter

        KitText {
            text: row.texts ? row.texts.dashboardAntiSpyScoreRangePrefix : ""
            textStyle: TextStyles.getDark(16)
        }

        KitText {
            objectName: "scoreRange"
            text: row.texts ? row.texts.digits(row.band.rangeText) : row.band.rangeText
            textStyle: TextStyles.getDarkBold(16)
        }
    }
}
