import QtQuick

DashboardWithTiles { scrolledToEnd: true }
