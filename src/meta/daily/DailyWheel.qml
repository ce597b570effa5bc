import QtQuick
import Brivana

// The wheel in its frame. Segment 0 rests under the pointer, and the others follow clockwise.
Item {
    id: root
    property bool landed: false
    readonly property Item disc: disc
    readonly property Item flipper: flipper
    readonly property Item tier: tier
    readonly property var amounts: Array.from(spokes.children).filter(spoke => spoke.label).map(spoke => spoke.label)

    width: 1100
    height: 1100

    Rays { size: 2100; tint: "#70ffd23f"; anchors.centerIn: parent }
    Picture {
        id: disc
        source: "meta/wheel"
        size: 1000
        anchors.centerIn: parent

        Item {
            id: spokes
            anchors.centerIn: parent
            Repeater {
                model: 12
                Item {
                    required property int index
                    readonly property Item label: amount
                    rotation: index * 30 - 90

                    Title {
                        id: amount
                        x: 170; y: -50; width: 215; height: 100; size: 80
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
    }
    Glow {
        visible: root.landed
        x: 350; y: 20; width: 400; height: 480
        NumberAnimation on opacity {
            running: root.visible && root.landed
            from: 0.1; to: 0.7; duration: 900; easing.type: Easing.SineCurve; loops: Animation.Infinite
        }
    }
    Picture { source: "meta/wheel_frame"; anchors.fill: parent }
    Picture { source: "icons/crown"; visible: !tier.visible; size: 170; anchors.centerIn: parent }
    Picture { id: tier; size: 190; anchors.centerIn: parent }
    FreeSpinFlipper { id: flipper; wheel: disc; y: -105; anchors.horizontalCenter: parent.horizontalCenter }
    Sparkles { anchors.fill: parent; rate: root.landed ? 14 : 5 }
}
