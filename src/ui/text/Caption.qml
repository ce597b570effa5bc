import QtQuick
import Brivana

// Small print, and the names of values.
Label {
    family: Style.bodyFont
    size: 36
    color: Style.lilac
}
