import QtQuick
import Kestrix.SharedUi

// The hidden-app scan's seven-step tutorial in the shared sheet frame: what the scan is,
// finding hidden apps, why check, risky apps, suspicious permissions, what to do with a found
// app, and whether an app may be ignored. The first step offers "Scan now" only when
// `openFeaturePageButton` (the first-use showing); "Scan now" and the last step's "Got it"
// close the sheet with true.
TutorialSheet {
    id: sheet
    objectName: "RootTutorialPageSS"

    property bool openFeaturePageButton: true
    readonly property string images: "assets/images/spyware_scan/spyware_scan_tutorial_"

    function parts(keys) {
        const result = []
        for (let i = 0; i < keys.length; ++i) {
            result.push({ text: texts ? texts[keys[i][0]] : "", fontWeight: keys[i][1] ? 700 : 400 })
        }
        return result
    }

    component Description: TutorialDescriptionWidget {
        width: parent ? parent.width : 0
    }

    component RichLine: KitText {
        property var keys: []
        property color tint: KitColors.navy
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        textStyle: TextStyles.make(13, 400, tint)
        text: {
            let html = ""
            for (let i = 0; i < keys.length; ++i) {
                const part = sheet.texts ? KitMarkup.escaped(sheet.texts[keys[i][0]]) : ""
                html += keys[i][1] ? "<b>" + part + "</b>" : part
            }
            return html
        }
    }

    steps: [
        Component {
            TutorialIntroStep {
                analyticsName: "WhatsSpywareScan"
                image: sheet.images + "1.png"
                title: sheet.texts ? sheet.texts.spywareScanTutorialWhatIsTitle : ""
                descriptionParts: sheet.parts([["sweepSpywareInitialItsNormal", false], ["sweepSpywareInitialQuickScanBold", true],
                                               ["sweepSpywareInitialSnoopNormal", false]])
                learnMoreText: sheet.texts ? sheet.texts.spywareScanTutorialLearnMore : ""
                finishText: sheet.texts ? sheet.texts.spywareScanTutorialScanNow : ""
                finishEvent: "ScanNowClick"
                showFinishButton: sheet.openFeaturePageButton
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SpywareScanTutorialStep1"
                contentInset: 40
                image: sheet.images + "2.png"
                title: sheet.texts ? sheet.texts.spywareScanTutorialFindHiddenAppsTitle : ""
                Description {
                    parts: sheet.parts([["sweepSpywareFindHiddenGoalNormal", false], ["sweepSpywareFindHiddenShareBold", true],
                                        ["sweepSpywareFindHiddenScansNormal", false], ["sweepSpywareFindHiddenRevealBold", true],
                                        ["sweepSpywareFindHiddenKnowledgeNormal", false]])
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SpywareScanTutorialStep2"
                contentInset: 40
                image: sheet.images + "3.png"
                title: sheet.texts ? sheet.texts.spywareScanTutorialNeverKnowTitle : ""
                Description {
                    parts: sheet.parts([["sweepSpywareNeverKnowPercentBold", true], ["sweepSpywareNeverKnowUsersNormal", false],
                                        ["sweepSpywareNeverKnowCompromisedBold", true], ["sweepSpywareNeverKnowEmailsNormal", false]])
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SpywareScanTutorialStep3"
                contentInset: 40
                image: sheet.images + "4.png"
                title: sheet.texts ? sheet.texts.spywareScanTutorialRiskyAppsTitle : ""
                Description {
                    parts: sheet.parts([["sweepSpywareRiskyWellNormal", false], ["sweepSpywareRiskyFlagBold", true],
                                        ["sweepSpywareRiskyToolsNormal", false]])
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SpywareScanTutorialStep4"
                contentInset: 40
                image: sheet.images + "5.png"
                title: sheet.texts ? sheet.texts.spywareScanTutorialSuspiciousPermissionsTitle : ""
                Description {
                    parts: sheet.parts([["sweepSpywarePermsWeNormal", false], ["sweepSpywarePermsReviewBold", true],
                                        ["sweepSpywarePermsTrustNormal", false], ["sweepSpywarePermsScanningBold", true],
                                        ["sweepSpywarePermsProtectedNormal", false]])
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SpywareScanTutorialStep5"
                contentInset: 40
                image: sheet.images + "6.png"
                title: sheet.texts ? sheet.texts.spywareScanTutorialFoundHiddenAppTitle : ""
                TutorialMarkdown { text: sheet.texts ? sheet.texts.sweepSpywareFoundAppSteps : ""; digits: sheet.texts }
                Item { width: 1; height: 16 }
                RichLine {
                    keys: [["sweepSpywareRevokeOpenNormal", false], ["sweepSpywareRevokeSettingsBold", true],
                           ["sweepSpywareRevokeAppsNormal", false], ["sweepSpywareRevokeMinimizeBold", true],
                           ["sweepSpywareRevokeRisksNormal", false]]
                }
                Item { width: 1; height: 24 }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SpywareScanTutorialStep6"
                contentInset: 40
                endGap: 140
                finishes: true
                buttonText: sheet.texts ? sheet.texts.theftAlarmGotIt : ""
                image: sheet.images + "7.png"
                title: sheet.texts ? sheet.texts.spywareScanTutorialCanIIgnoreTitle : ""
                bottomExtra: Component {
                    RichLine {
                        tint: "#483FDD"
                        keys: [["sweepSpywareIgnoreHintIfHitNormal", false], ["sweepSpywareIgnoreHintIgnoreBold", true],
                               ["sweepSpywareIgnoreHintTaggedNormal", false], ["sweepSpywareIgnoreHintReviewedBold", true],
                               ["sweepSpywareIgnoreHintLaterNormal", false]]
                    }
                }
                Description {
                    parts: sheet.parts([["sweepSpywareIgnoreYesNormal", false], ["sweepSpywareIgnoreTrustBold", true],
                                        ["sweepSpywareIgnoreRecommendNormal", false], ["sweepSpywareIgnoreReviewingBold", true],
                                        ["sweepSpywareIgnoreAndNormal", false], ["sweepSpywareIgnoreRemoveBold", true],
                                        ["sweepSpywareIgnoreEspeciallyNormal", false]])
                }
                Item { width: 1; height: 16 }
                Repeater {
                    objectName: "ignoreReasons"
                    model: ["spywareScanTutorialIgnoreReasonForgot", "spywareScanTutorialIgnoreReasonUnsure",
                            "spywareScanTutorialIgnoreReasonDistrust"]
                    DotTextWidget {
                        required property string modelData
                        width: parent ? parent.width : 0
                        text: sheet.texts ? sheet.texts[modelData] : ""
                    }
                }
            }
        }
    ]
}
