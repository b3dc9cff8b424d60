import QtQuick

// A list view with a header whose height may change after the view first laid it out: a
// header made before its page had its width takes more lines once it has it, and a language
// switch changes its text. Qt's list view keeps its content where it was when the header
// grows, so the header's first lines stood above the view, under what borders its top (an
// app bar), until the list was reloaded. While the view stands at its start it stays there,
// the whole header in view; scrolled away from it, the view stays where it is.
ListView {
    QtObject {
        id: shown
        // The origin the view last had: the view stands at its start while its contentY is
        // that, less the top margin.
        property real originY: 0
    }

    onOriginYChanged: {
        const atStart = Math.abs(contentY + topMargin - shown.originY) < 0.5
        shown.originY = originY
        if (atStart && !moving) contentY = originY - topMargin
    }
}
