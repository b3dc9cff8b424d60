import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.ActivationFlow

// The one-time support call-to-action (route "CtaInAppPage3"): "Spying scan completed" with
// a close icon, a picture, the Anti-spy score, two cards (trackers stopped; e-mail support
// with its information dialog) and "Email us", which opens the support sheet and closes the
// page once the sheet has closed. Route arguments: screenName ("InApp3Page" or "Web"),
// dashboard (its score, and scanRunning while a scan of all features runs), texts, support
// (its open(context) shows the support sheet). The score line shows the outcome of a finished
// scan only: while one runs, a spinner and "Calculating your Anti-spy score..." stand in its
// place.
Rectangle {
    id: page
    objectName: "CtaPage"

    property var routeArguments: ({})
    readonly property string screenName: routeArguments.screenName || ""
    readonly property var texts: routeArguments.texts || null
    readonly property var support: routeArguments.support || null
    readonly property var dashboard: routeArguments.dashboard || null
    readonly property bool scoreReady: dashboard !== null && !dashboard.scanRunning

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    Component.onCompleted: ActivationAnalytics.track("CTA" + screenName + "Shown")

    function close() {
        const navigator = Navigation.of(page)
        if (navigator) navigator.removeRoute(navigator.routeOf(page))
    }

    component Card: Rectangle {
        width: 138
        height: 112
        radius: 12
        color: "#FFFFFF"
        border.color: "#E3E4F0"
    }

    Flickable {
        anchors { fill: parent; bottomMargin: ScreenLayout.bottomSpace + 88 }
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: parent.width
            topPadding: ScreenLayout.topPadding + 8

            Item {
                width: parent.width
                height: 48
                KitText {
                    objectName: "ctaTitle"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 56 }
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: TextStyles.getDarkBold(20)
                    text: page.texts ? page.texts.onboardingCtaSpyingScanCompleted : ""
                }
                MouseArea {
                    objectName: "ctaClose"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 8 }
                    width: 48
                    height: 48
                    onClicked: {
                        ActivationAnalytics.track("CTA" + page.screenName + "ClosePressed")
                        page.close()
                    }
                    KitIcon { anchors.centerIn: parent; codePoint: 0xEF28; size: 24; color: "#FFC4C4C4" }
                }
            }
            Item { width: 1; height: 16 }
            Image {
                x: 50
                width: parent.width - 100
                height: width * 2 / 3
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/images/cta_in_app_2.png"
            }
            Item { width: 1; height: 16 }
            KitText {
                objectName: "ctaScore"
                visible: page.scoreReady
                x: 16
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(22)
                // The total rounded to a whole number, as the dashboard's score card shows it.
                text: page.texts && page.scoreReady ? page.texts.onboardingCtaAntiSpyScore(Number(page.dashboard.score.toFixed(0))) : ""
            }
            Column {
                objectName: "ctaScoreWaiting"
                visible: !page.scoreReady
                x: 16
                width: parent.width - 32
                spacing: 8
                ProgressWidget { anchors.horizontalCenter: parent.horizontalCenter; radius: 12 }
                KitText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: TextStyles.getDarkBold(18)
                    text: page.texts ? page.texts.onboardingCtaScoreCalculating : ""
                }
            }
            KitText {
                x: 16
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // Half opacity in the design; 0.7 keeps the line readable on white.
                textStyle: TextStyles.getDark(16, 0.7)
                text: page.texts ? page.texts.onboardingCtaSubtitle : ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 16
                bottomPadding: 16
                spacing: 16

                Card {
                    Column {
                        anchors.centerIn: parent
                        KitText { anchors.horizontalCenter: parent.horizontalCenter; textStyle: TextStyles.getDark(14, 0.7)
                                  text: page.texts ? page.texts.onboardingCtaStopped : "" }
                        KitText { anchors.horizontalCenter: parent.horizontalCenter; textStyle: TextStyles.getDarkBold(28)
                                  text: page.texts ? page.texts.number(2646) : "2646" }
                        KitText { anchors.horizontalCenter: parent.horizontalCenter; textStyle: TextStyles.getDark(14, 0.7)
                                  text: page.texts ? page.texts.onboardingCtaTrackers : "" }
                    }
                }
                Card {
                    objectName: "ctaSupportCard"
                    KitText {
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getDarkBold(16)
                        text: page.texts ? page.texts.onboardingCtaEmailSupportCard : ""
                    }
                    KitIcon {
                        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
                        codePoint: 0xE33C
                        size: 24
                        color: KitTheme.theme.colorScheme.primary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (!page.texts) return
                            Dialogs.showImageTextDialog(page, "assets/images/dashboard/jailbreak.png", page.texts.onboardingCtaInfoGotIt,
                                                        "Cta" + page.screenName + "Dialog",
                                                        function(dialog) { Navigation.of(dialog).pop(true) },
                                                        page.texts.onboardingCtaInfoSubtitle, page.texts.onboardingCtaInfoTitle,
                                                        TextStyles.getDark(16, 0.5))
                        }
                    }
                }
            }
        }
    }

    RoundedTextButton {
        objectName: "ctaEmailUs"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16
                  bottomMargin: ScreenLayout.bottomSpace + 16 }
        style: RoundedButtonStyles.make({ background: "#483FDD", textStyle: TextStyles.getLightBold(18) })
        analyticsName: "FixWithExpert" + page.screenName
        text: page.texts ? page.texts.supportEmailAction : ""
        action: function() {
            const sheet = page.support ? page.support.open(page) : null
            if (sheet) sheet.whenCompleted(page, function() { page.close() })
            else page.close()
        }
    }
}
