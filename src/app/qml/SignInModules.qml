// Only the modules of the sign-in page that the App does not register itself, so it can be
// compiled before the App's types exist: loading it on the engine's loader thread while
// start-up runs leaves those modules (and their plugins) loaded for the page.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Item {}
