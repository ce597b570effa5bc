import QtQuick
import Brivana

// The row at the head of a tab, which stands out from the rest.
SocialRow {
    id: root
    tint: "#7a1f8f"
    rim: Style.gold
    gloss: 0.22
    icon: "icons/gift"

    Glint { visible: root.button.interactable; anchors { fill: parent; margins: 8 } }
}
