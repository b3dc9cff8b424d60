import QtQuick

DashboardWithTiles { arabic: true; scrolledToEnd: true }
