import QtQuick
import Brivana

RoundButton {
    caption: "Close"
    text: "X"
    tint: Style.red
    rim: Style.gold
}
