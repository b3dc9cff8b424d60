import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The unlock catcher's tutorial in a rounded bottom sheet, driven by `tutorial` (a
// ScreenUnlockTutorialCubit made for this opening): the grab handle and the close button,
// then the step at tutorial.stepIndex. Four explanation steps with their looped videos from
// the tutorial-video host, and in the
// six-step variant the camera explanation and the camera-access step, which arm the catcher
// through `cubit`. Opened with the camera steps after an earlier "Got it", it starts on the
// camera-access step.
Item {
    id: sheet
    objectName: "screenUnlockTutorial"

    property ScreenUnlockCubit cubit: null
    property ScreenUnlockTutorialCubit tutorial: null
    property var texts: null
    readonly property Item currentStep: stepLoader.item

    function close(result) {
        const navigator = Navigation.of(sheet)
        if (navigator) navigator.removeRoute(navigator.routeOf(sheet), result)
    }
    // "Next" and "How it works": the next step, or closed (true) after the last one.
    function advance() {
        if (tutorial.isLastStep()) close(true)
        else tutorial.nextPage()
    }
    // The local copy of a tutorial video (null without a state holder: gallery scenes).
    function video(path, owner) { return cubit ? cubit.tutorialVideo(path, owner) : null }
    // Runs a PendingAction of the state holder's toggle under the blocking layer; `done`
    // hears whether the setting took effect.
    function blockWhile(pending, done) {
        Dialogs.showDisableScreenDialog(sheet, function() { return pending })
        pending.whenSettled(sheet, function() { done(!pending.hasFailed && pending.result === true) })
    }

    Component.onCompleted: if (tutorial) tutorial.setCameraStepIfNeed()

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 36
        height: 5
        radius: height / 2
        color: sheet.KitTheme.theme.colorScheme.onSurface
        opacity: 0.2
    }

    Item {
        id: closeButton
        objectName: "screenUnlockTutorialClose"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 11
        width: 40
        height: 40

        KitIcon {
            anchors.centerIn: parent
            codePoint: 0xF7EB
            size: 24
            color: TextStyles.getDark(16).color
        }

        MouseArea {
            anchors.fill: parent
            onClicked: sheet.close(undefined)
        }
    }

    TutorialProgressWidget {
        id: progress
        objectName: "screenUnlockTutorialProgress"
        x: 40
        anchors.top: closeButton.bottom
        anchors.topMargin: 2
        width: sheet.width - 80
        visible: sheet.tutorial !== null && sheet.tutorial.stepIndex >= 1 && sheet.tutorial.stepIndex <= 4
        currentPage: sheet.tutorial ? sheet.tutorial.stepIndex : 0
        pageCount: sheet.tutorial ? sheet.tutorial.stepsCount : 0
    }

    Loader {
        id: stepLoader
        objectName: "screenUnlockTutorialStep"
        anchors { left: parent.left; right: parent.right; top: progress.bottom; topMargin: 14; bottom: parent.bottom }
        sourceComponent: !sheet.tutorial ? null : [initialStep, step1, step2, step3, finalStep, cameraStep][sheet.tutorial.stepIndex]
    }

    // The explanation steps: the video, the title, the description runs and the button.
    component ExplanationStep: TutorialScrollColumn {
        id: step
        property string analyticsName
        property string shownSuffix: "ScreenShown"
        property string videoPath
        property string title
        property var parts: []
        property string buttonText: sheet.texts ? sheet.texts.commonNext : ""

        Component.onCompleted: TutorialEvents.report(analyticsName, shownSuffix)

        Video {
            id: video
            width: parent.width
            filePath: sheet.video(step.videoPath, video)
            looping: true
        }
        Item { width: 1; height: 16 }
        TutorialTitle { text: step.title }
        Item { width: 1; height: 16 }
        TutorialDescriptionWidget { width: parent.width; parts: step.parts }
        Item { width: 1; height: 120 }

        bottomBar: [
            RoundedTextButton {
                objectName: "screenUnlockTutorialButton"
                text: step.buttonText
                action: function() {
                    TutorialEvents.report(step.analyticsName, "ButtonClick")
                    sheet.advance()
                }
            }
        ]
    }

    property Component initialStep: Component {
        ExplanationStep {
            analyticsName: "WhatsUnlockCatcher"
            shownSuffix: "Shown"
            videoPath: "mobile/assets/unlock-catcher-step-0.mp4"
            title: sheet.texts ? sheet.texts.screenUnlockTutorialInitialHeader : ""
            parts: !sheet.texts ? [] : [{ text: sheet.texts.screenUnlockTutorialInitialBody1, fontWeight: 400 },
                                        { text: sheet.texts.screenUnlockTutorialInitialBody2, fontWeight: 700 },
                                        { text: sheet.texts.screenUnlockTutorialInitialBody3, fontWeight: 400 }]
            buttonText: sheet.texts ? sheet.texts.screenUnlockHowItWorks : ""
        }
    }
    property Component step1: Component {
        ExplanationStep {
            analyticsName: "UnlockCatcherTutorialStep1"
            videoPath: "mobile/assets/unlock-catcher-step-1.mp4"
            title: sheet.texts ? sheet.texts.screenUnlockStepNumber(1) : ""
            parts: !sheet.texts ? [] : [{ text: sheet.texts.screenUnlockTutorialStep1Bold, fontWeight: 700 },
                                        { text: sheet.texts.screenUnlockTutorialStep1Body, fontWeight: 400 }]
        }
    }
    property Component step2: Component {
        ExplanationStep {
            analyticsName: "UnlockCatcherTutorialStep2"
            videoPath: "mobile/assets/unlock-catcher-step-2.mp4"
            title: sheet.texts ? sheet.texts.screenUnlockStepNumber(2) : ""
            parts: !sheet.texts ? [] : [{ text: sheet.texts.screenUnlockTutorialStep2Prefix, fontWeight: 400 },
                                        { text: sheet.texts.screenUnlockTutorialStep2Bold, fontWeight: 700 },
                                        { text: sheet.texts.screenUnlockTutorialStep2Body, fontWeight: 400 }]
        }
    }
    property Component step3: Component {
        ExplanationStep {
            analyticsName: "UnlockCatcherTutorialStep3"
            videoPath: "mobile/assets/unlock-catcher-step-3.mp4"
            title: sheet.texts ? sheet.texts.screenUnlockStepNumber(3) : ""
            parts: !sheet.texts ? [] : [{ text: sheet.texts.screenUnlockTutorialStep3Bold, fontWeight: 700 },
                                        { text: sheet.texts.screenUnlockTutorialStep3Body, fontWeight: 400 }]
        }
    }

    // The camera explanation: "Got it" arms (asking for camera access) under the blocking
    // layer, then closes the sheet when armed or moves on to the camera-access step. A phone
    // without a front camera closes it as well: camera access cannot help there, and the
    // tile says why.
    property Component finalStep: Component {
        TutorialScrollColumn {
            id: finalStep
            Component.onCompleted: ScreenUnlockAnalytics.track("EnableCameraScreenShown")

            TutorialImage { asset: "assets/images/screen_unlock_5.png" }
            Item { width: 1; height: 16 }
            TutorialTitle { text: sheet.texts ? sheet.texts.screenUnlockOneMoreThing : "" }
            Item { width: 1; height: 16 }
            TutorialDescriptionWidget {
                width: parent.width
                parts: [{ text: sheet.texts ? sheet.texts.screenUnlockCameraAccessExplain : "", fontWeight: 400 }]
            }
            Item { width: 1; height: 120 }

            bottomBar: [
                RoundedTextButton {
                    objectName: "screenUnlockGotIt"
                    text: sheet.texts ? sheet.texts.theftAlarmGotIt : ""
                    action: function() {
                        ScreenUnlockAnalytics.track("EnableCameraButtonClick")
                        if (!sheet.cubit) return
                        const tutorial = sheet.tutorial
                        const cubit = sheet.cubit
                        sheet.blockWhile(cubit.toggleFromTutorial(), function(armed) {
                            tutorial.setTutorialFinished()
                            if (armed || cubit.noFrontCamera) sheet.close(armed)
                            else tutorial.nextPage()
                        })
                    }
                }
            ]
        }
    }

    property Component cameraStep: Component {
        EnableCameraStep {
            texts: sheet.texts
            openSettings: function() {
                if (!sheet.cubit) return
                const cubit = sheet.cubit
                const pending = cubit.openSettingsThenToggle()
                pending.whenSettled(sheet, function() {
                    const toggled = !pending.hasFailed && pending.result === true
                    if (toggled || cubit.noFrontCamera) sheet.close(toggled)
                })
            }
        }
    }
}
