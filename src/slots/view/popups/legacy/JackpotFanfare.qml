import QtQuick
import Brivana

SlotsFanfare {
    property alias shareButton: share
    property alias closeButton: collect

    picture: "icons/crown"

    Row {
        spacing: Style.gap

        PushButton { id: share; text: "SHARE"; tint: Style.blue }
        PushButton { id: collect; text: "COLLECT" }
    }
}
