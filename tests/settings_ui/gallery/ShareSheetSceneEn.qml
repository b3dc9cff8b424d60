import QtQuick

ShareSheetScene {}
