#pragma once

// A KitScene source: one Navigator "navigator" filling 400 x 800 on an empty first page, for
// tests that push pages and sheets.
inline constexpr char kNavigatorScene[] = R"(
import QtQuick
import Kestrix.Navigation
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: home })
    }
    Component { id: home; Item {} }
}
)";
