import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_animator: motion
    property int m_lineCount: 3
    property string headline
    property string hand
    property string dice
    property int balls
    property string picture
    property alias closeButton: collect

    title: headline
    festive: true
    sortingOrder: Layers.prompt

    Item {
        id: show
        implicitWidth: 1100
        implicitHeight: 300
        Layout.alignment: Qt.AlignHCenter

        Row {
            anchors.centerIn: parent
            spacing: 18
            Repeater {
                model: root.hand ? root.hand.split(" ") : []
                CardFace { code: modelData; rotation: (index - 2) * 3 }
            }
            Repeater {
                model: root.dice.split("").filter(face => face !== "")
                Picture { source: "tables/die_" + modelData; size: 240; rotation: index % 2 ? 12 : -9 }
            }
            Repeater {
                model: root.balls
                Picture { source: "tables/ball"; size: Math.min(150, 1080 / Math.max(1, root.balls)) }
            }
            Picture { visible: root.picture !== ""; source: root.picture; size: 280 }
        }
        Motion {
            id: motion
            initial: "Show"
            Clip {
                name: "Show"
                NumberAnimation { target: show; property: "scale"; from: 0.4; to: 1; duration: 500; easing.type: Easing.OutBack }
            }
        }
    }
    PushButton { id: collect; text: "COLLECT" }
}
