import QtQuick

DashboardWithTiles { arabic: true }
