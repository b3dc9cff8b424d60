import QtQuick

DashboardWithTiles {}
