import QtQuick

DashboardWithTiles { catalogue: l10nByLanguage.fr.texts }
