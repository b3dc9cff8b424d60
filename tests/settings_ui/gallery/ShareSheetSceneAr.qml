import QtQuick

ShareSheetScene { arabic: true }
