import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// One photo (route "ImageDetails"): an app bar titled with its age and the result pages'
// back button (review source "UnlockImage"), the date and time it was taken
// ("yyyy/MM/dd, HH:mm:ss") and the photo. Route arguments: cubit, texts, picture ({path,
// url, dateTime, age}), review (AppReview).
Rectangle {
    id: page
    objectName: "ImageDetails"

    property var routeArguments: ({})
    readonly property ScreenUnlockCubit cubit: routeArguments.cubit || null
    property var picture: routeArguments.picture || ({})
    readonly property var review: routeArguments.review || null

    color: "#151D51"

    Item {
        id: bar
        width: parent.width
        height: ScreenLayout.topPadding + 56

        Loader {
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 4; bottomMargin: 4 }
            source: "qrc:/Kestrix/Review/AppReviewBackButton.qml"
            onLoaded: {
                item.review = page.review
                item.source = "UnlockImage"
            }
        }

        PeriodicWidget {
            id: age
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 56; rightMargin: 56 }
            height: 56
            builder: Component {
                KitText {
                    objectName: "imageDetailsTitle"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textStyle: TextStyles.getLightBold(18)
                    // Read again at every tick of the widget.
                    text: age.now && page.cubit ? page.cubit.imageHumanReadDate(page.picture.path, page.routeArguments.texts) : (page.picture.age || "")
                }
            }
        }
    }

    KitText {
        id: dateTime
        objectName: "imageDetailsDateTime"
        anchors { top: bar.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        textStyle: TextStyles.getLight(16, 0.85)
        text: page.routeArguments.texts ? page.routeArguments.texts.digits(page.picture.dateTime || "")
                                        : (page.picture.dateTime || "")
    }

    Image {
        objectName: "imageDetailsPhoto"
        anchors { left: parent.left; right: parent.right; top: dateTime.bottom; bottom: parent.bottom; margins: 16; bottomMargin: ScreenLayout.bottomSpace + 16 }
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: page.picture.url || ""
    }
}
