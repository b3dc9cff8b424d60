import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The unlock history (route "ScreenUnlock"): plain white while the catcher takes a photo;
// otherwise an app bar titled "Unlock history" (or "No photos") with the information button
// (the tutorial), a centred subtitle and the photo grid, or the no-photos picture. Reports
// "UnlockHistoryScreenShown" or "NoPhotosScreenShown" each time it is built anew. Route
// arguments: cubit, texts, review (AppReview, for the photo page). Without a state holder
// (gallery scenes) `pictures` and `whiteScreen` are set directly.
Rectangle {
    id: page
    objectName: "ScreenUnlockPage"

    property var routeArguments: ({})
    readonly property ScreenUnlockCubit cubit: routeArguments.cubit || null
    property var texts: routeArguments.texts || null
    readonly property var screens: ScreenUnlockScreens {
        cubit: page.cubit
        texts: page.texts
        review: page.routeArguments.review || null
    }
    property var pictures: cubit ? cubit.pictureRows : []
    property bool whiteScreen: cubit ? cubit.isWhiteScreen : false
    readonly property bool hasPhotos: pictures.length > 0

    function reportShown() {
        if (!whiteScreen) ScreenUnlockAnalytics.track(hasPhotos ? "UnlockHistoryScreenShown" : "NoPhotosScreenShown")
    }

    Component.onCompleted: reportShown()
    Connections {
        target: page.cubit
        function onStateChanged() { page.reportShown() }
    }

    KitTheme.theme: KitThemes.lightNew(width)
    color: whiteScreen ? "white" : KitTheme.theme.scaffoldBackground

    Item {
        anchors.fill: parent
        visible: !page.whiteScreen

        TransparentAppBar {
            id: bar
            width: parent.width
            navigator: Navigation.of(page)
            text: !page.texts ? "" : page.hasPhotos ? page.texts.screenUnlockHistoryTitle : page.texts.screenUnlockNoPhotosTitle

            Item {
                width: 28 + 16
                height: 28

                RoundIconButton {
                    objectName: "screenUnlockInfo"
                    anchors.left: parent.left
                    diameter: 28
                    iconSize: 16
                    // The app bar is white: a navy disc keeps the white icon visible.
                    background: KitColors.navy
                    codePoint: 0xE33D
                    action: function() {
                        ScreenUnlockAnalytics.track(page.hasPhotos ? "UnlockCatcherInstructionClicked"
                                                                   : "UnlockCatcherNoPhotosInstructionClicked")
                        page.screens.openTutorial(page)
                    }
                }
            }
        }

        Flickable {
            objectName: "screenUnlockScroll"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
            contentHeight: column.height + ScreenLayout.bottomSpace + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                width: parent.width

                KitText {
                    objectName: "screenUnlockSubtitle"
                    x: 24
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: TextStyles.getDark(16, 0.8)
                    text: !page.texts ? "" : page.hasPhotos ? page.texts.screenUnlockHistorySubtitle
                                                            : page.texts.screenUnlockNoPhotosSubtitle
                }

                ImagesTiles {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: page.hasPhotos
                    pictures: page.pictures
                    screenWidth: page.width
                    ageOf: page.cubit ? function(path, now) { return page.cubit.imageHumanReadDate(path, page.texts) } : null
                    open: function(picture) { page.screens.openImage(page, picture) }
                }

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !page.hasPhotos
                    width: Math.min(300, parent.width - 48)
                    height: width * 220 / 300
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/assets/screen_unlock/no-images.png"
                }
            }
        }
    }
}
