import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Sarv
import "pending.js" as Pending
import "sarv_popups.js" as SarvPopups

// The breach list (route "BreachesList"): the breaches of verified addresses as cards, the
// header that asks to verify the other addresses, selection mode with the fix sheet, and the
// bar to scan a new address. While the cards load, placeholders stand for the verified breach
// count. Without cards, while an address has not been scanned (or that is not known), the
// title and the select-mode sheet give no verdict ("Couldn't be checked") instead of "No data
// breaches". Inputs (functions): verifiedBreachesCount(), hasUnverifiedEmails(), allScanned()
// (every monitored address has been scanned), loadBreaches() (to the breach maps in display
// order, each with "key"), fixBreaches(breach maps) (to the keys marked fixed),
// openDetails(breach, navigator) (to true when marked fixed there), firstBreachPopupShown()
// and setFirstBreachPopupShown() (the once-per-installation flag of the first-breach popup;
// without them no such popup shows), openEmailsList(mode, navigator) (answers when it has
// closed), openHelp (navigator), back (navigator).
Item {
    id: page
    objectName: "BreachesPage"
    // The feature pages are drawn for the purple page background, in the base theme.
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    property var texts: routeArguments.texts || null
    property var verifiedBreachesCount: null
    property var hasUnverifiedEmails: null
    property var allScanned: null
    property var loadBreaches: null
    property var fixBreaches: null
    property var openDetails: null
    property var firstBreachPopupShown: null
    property var setFirstBreachPopupShown: null
    property var openEmailsList: null
    property var openHelp: null
    property var back: null

    property int count: 0
    property bool unverified: false
    property bool scanned: false
    property bool loading: false
    readonly property bool noVerdict: count === 0 && !scanned
    readonly property alias cards: cards

    Component.onCompleted: init()

    function verifiedCount() { return verifiedBreachesCount ? verifiedBreachesCount() : 0 }

    function readAddresses() {
        unverified = hasUnverifiedEmails ? hasUnverifiedEmails() : false
        scanned = allScanned ? allScanned() : false
    }

    function init() {
        readAddresses()
        cards.setItems([])
        count = verifiedCount()
        loading = true
        Pending.whenDone(loadBreaches ? loadBreaches() : [], page, function(items) {
            if (!page) return
            cards.setItems(items || [])
            count = cards.count
            loading = false
        })
    }

    function openList(mode) {
        const before = verifiedCount()
        Pending.whenDone(openEmailsList ? openEmailsList(mode, Navigation.of(page)) : undefined, page, function() {
            if (!page) return
            if (verifiedCount() !== before) init()
            readAddresses()
        })
    }

    // Fixes `breaches` (as cards.startFix took them): the cards the service marked fixed go.
    // `marked` is the key of the breach marked fixed on its details page; when the service
    // fixed it, the first-breach popup (when due) comes before the list's other outcomes.
    function fix(breaches, marked) {
        if (breaches.length === 0) return undefined
        let settle = null
        const finished = new Promise(function(resolve) { settle = resolve })
        Pending.whenDone(fixBreaches ? fixBreaches(breaches) : [], page, function(fixedKeys) {
            if (page) {
                const fixed = fixedKeys || []
                cards.finishFix(fixed)
                count = cards.count
                const firstPopupKept = firstBreachPopupShown && setFirstBreachPopupShown
                if (firstPopupKept && marked !== undefined && fixed.indexOf(marked) >= 0)
                    SarvPopups.showFirstBreachPopupIfNeed(page, page.texts, firstBreachPopupShown,
                                                          setFirstBreachPopupShown, closeIfAllFixed)
                else
                    closeIfAllFixed()
            }
            settle()
        })
        return finished
    }

    // With no card left the list closes and the all-done popup shows over what it covered.
    function closeIfAllFixed() {
        if (cards.count > 0) return
        const navigator = Navigation.of(page)
        navigator.removeRoute(navigator.routeOf(page))
        SarvPopups.showAllDonePopup(navigator, page.texts)
    }

    function tapCard(key) {
        if (cards.selectionMode) { cards.toggle(key); return }
        const breach = cards.breachOf(key)
        Pending.whenDone(openDetails ? openDetails(breach, Navigation.of(page)) : false, page, function(fixed) {
            if (page && fixed === true) fix(cards.startFix([key]), key)
        })
    }

    function showSelectModeSheet() {
        SarvAnalytics.track("ShowBreachPageSettings")
        const route = Dialogs.showRoundedModalBottomSheet(page, selectModeSheet, 0.3)
        if (!route) return
        route.whenCompleted(page, function(result) {
            const answer = result === undefined || result === null ? -1 : result
            SarvAnalytics.track("ModalPopupClosed",
                                { result: answer < 0 ? "null" : "ModalPopupResponse." + ["close", "select", "selectAll"][answer] })
            cards.answer(answer)
        })
    }

    BreachListModel { id: cards }

    Component {
        id: selectModeSheet
        SelectModeSheet { texts: page.texts; breachCount: page.verifiedCount(); noVerdict: page.noVerdict }
    }

    Rectangle { anchors.fill: parent; color: "#483FDD" }

    ShadowAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        z: 2
        title: !page.texts ? "" : page.noVerdict ? page.texts.sarvNotCheckedStatus
                                                 : page.texts.sarvBreachesCount(page.count)
        leading: Component {
            AppBarBackButton {
                objectName: "breachesBack"
                action: function() { if (page.back) page.back(Navigation.of(page)); else Navigation.of(page).maybePop() }
            }
        }
        Row {
            visible: !cards.selectionMode
            spacing: 8
            RoundIconButton {
                objectName: "selectModeButton"
                codePoint: 0xF636
                iconSize: 20
                action: function() { page.showSelectModeSheet() }
            }
            RoundIconButton {
                objectName: "breachesInstructionButton"
                codePoint: 0xE33C
                action: function() {
                    SarvAnalytics.track("DataBreachesInstructionClicked")
                    if (page.openHelp) page.openHelp(Navigation.of(page))
                }
            }
        }
        MouseArea {
            objectName: "selectionCancel"
            visible: cards.selectionMode
            width: cancelText.implicitWidth + 16
            height: 40
            onClicked: cards.cancel()
            KitText {
                id: cancelText
                anchors.centerIn: parent
                textStyle: TextStyles.withColor(TextStyles.getDarkBold(16), "#5CD6C0")
                text: page.texts ? page.texts.commonCancel : ""
            }
        }
    }

    HeaderListView {
        id: list
        objectName: "breachCards"
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: bottomBar.top
                  leftMargin: 15; rightMargin: 15 }
        clip: true
        // In selection mode the list reaches the screen's edge: its end stays above what
        // covers its bottom, the part of the fix sheet that shows, else the bottom inset.
        bottomMargin: Math.max(0, y + height - Math.min(fixSheet.y, page.height - ScreenLayout.safeAreaBottom))
        model: cards
        spacing: 8
        header: Column {
            width: list.width
            topPadding: 16
            KitText {
                objectName: "breachesHeader"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: page.unverified ? Text.StyledText : Text.PlainText
                textStyle: TextStyles.getLight(16, 0.85)
                linkColor: TextStyles.getPrimaryBold(16).color
                text: !page.texts ? "" : page.unverified
                    ? KitMarkup.escaped(page.texts.sarvVerifiedEmailsOnly + page.texts.sarvWantToSeeAll)
                      + "<a href=\"verify\"><b>" + KitMarkup.escaped(page.texts.sarvVerifyEmailsLink) + "</b></a>"
                    : page.texts.sarvAccountsNotSecure
                onLinkActivated: page.openList("verifyEmail")
            }
            Item { width: 1; height: 18 }
        }
        delegate: Item {
            id: cardItem
            width: list.width
            height: card.height
            SarvBreachWidget {
                id: card
                width: parent.width
                breach: model.breach
                texts: page.texts
            }
            MouseArea {
                objectName: "breachCardTouch"
                anchors.fill: card
                onClicked: page.tapCard(model.breach.key)
            }
            Rectangle {
                objectName: "breachCheckbox"
                visible: cards.selectionMode
                anchors { right: card.right; bottom: card.bottom; margins: 12 }
                width: 24
                height: 24
                radius: 10
                color: model.selected ? "#483FDD" : "white"
                border.color: "#483FDD"
                border.width: 2
                KitIcon { anchors.centerIn: parent; visible: model.selected; codePoint: 0xF636; size: 18 }
            }
            // A fixed card shrinks away over the list's removal time before it goes.
            ListView.onRemove: removal.start()
            SequentialAnimation {
                id: removal
                PropertyAction { target: cardItem; property: "ListView.delayRemove"; value: true }
                NumberAnimation { target: cardItem; property: "height"; to: 0; duration: 300 }
                PropertyAction { target: cardItem; property: "ListView.delayRemove"; value: false }
            }
        }
        footer: Column {
            width: list.width
            topPadding: 8
            LoadingBreachList {
                width: parent.width
                count: cards.count === 0 && page.loading ? page.count : 0
            }
            Rectangle {
                objectName: "letsVerifyBanner"
                visible: cards.count > 0 && page.unverified
                width: parent.width
                height: visible ? 120 : 0
                radius: 12
                color: "#7249CE"
                KitText {
                    anchors { left: parent.left; leftMargin: 20; right: bannerImage.left; verticalCenter: parent.verticalCenter }
                    wrapMode: Text.Wrap
                    textStyle: TextStyles.getLightBold(18)
                    text: page.texts ? page.texts.sarvVerifyEmailBanner : ""
                }
                Image {
                    id: bannerImage
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    height: 96
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/assets/sarv/lets_verify_email.png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        SarvAnalytics.track("VerifyEmailBannerTap")
                        if (page.openEmailsList) page.openEmailsList("verifyEmail", Navigation.of(page))
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: cards.selectionMode ? 0 : scanButton.height + 40 + ScreenLayout.bottomSpace
        clip: true
        color: "#7249CE"
        Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.Linear } }

        RoundedTextButton {
            id: scanButton
            objectName: "scanNewEmailButton"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 30; rightMargin: 30; topMargin: 20 }
            analyticsName: "ScanNewEmail"
            text: page.texts ? page.texts.sarvScanNewEmailButton : ""
            action: function(navigator) { page.openList("scanEmail") }
        }
    }

    // The fix sheet: shown while the selection is not empty or a fix runs. While it shows it
    // is an entry of the route's local history: the phone's back closes it and leaves the
    // page, selection mode and the selection; it shows again at the next selection change.
    LocalHistoryEntry { active: cards.wantsFixSheet; onDismissed: cards.closeFixSheet() }
    Rectangle {
        id: fixSheet
        objectName: "fixBreachesSheet"
        anchors { left: parent.left; right: parent.right }
        y: cards.wantsFixSheet ? page.height - height : page.height
        visible: y < page.height
        height: fixButton.height + 40 + ScreenLayout.bottomSpace
        radius: 10
        color: "white"
        Behavior on y { NumberAnimation { duration: 200 } }
        onVisibleChanged: if (visible) SarvAnalytics.track("ShowBreachPageSettings")

        RoundedStateFullButton {
            id: fixButton
            objectName: "fixBreachesButton"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 32; rightMargin: 32; topMargin: 20 }
            height: 48
            analyticsName: "FixAllBleaches"
            text: page.texts ? page.texts.sarvMarkAsFixedButton : ""
            buttonState: cards.fixing ? ButtonState.Progress : ButtonState.Enabled
            action: function(navigator) { page.fix(cards.startFix()) }
        }
    }
}
