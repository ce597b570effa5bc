import QtQuick

// A money box seen from the side, on a sheet of 480 x 400.
Item {
    id: root

    property color tone: "#ff8fbf"
    readonly property color edge: Qt.darker(tone, 2.3)

    component Glazed: Rectangle {
        id: part

        property color tone

        radius: Math.min(width, height) / 2
        antialiasing: true
        border { width: 7; color: Qt.darker(tone, 2.3) }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(part.tone, 1.3) }
            GradientStop { position: 0.5; color: part.tone }
            GradientStop { position: 1; color: Qt.darker(part.tone, 1.35) }
        }
    }

    Item {
        width: 480
        height: 400
        scale: root.width / width
        anchors.centerIn: parent

        Rectangle {
            x: 6
            y: 140
            width: 58
            height: 58
            radius: 29
            color: "transparent"
            border { width: 14; color: root.tone }
        }
        Glazed { x: 105; y: 290; width: 82; height: 102; radius: 28; tone: root.tone }
        Glazed { x: 270; y: 290; width: 82; height: 102; radius: 28; tone: root.tone }
        Glazed { x: 325; y: 36; width: 66; height: 100; rotation: 28; tone: Qt.darker(root.tone, 1.15) }
        Glazed { x: 44; y: 56; width: 380; height: 294; tone: root.tone }
        Glazed { x: 262; y: 20; width: 72; height: 110; rotation: 8; tone: root.tone }
        Glazed { x: 384; y: 168; width: 88; height: 108; radius: 38; tone: Qt.darker(root.tone, 1.1) }
        Rectangle { x: 412; y: 204; width: 14; height: 34; radius: 7; color: root.edge }
        Rectangle { x: 440; y: 204; width: 14; height: 34; radius: 7; color: root.edge }
        Rectangle { x: 322; y: 150; width: 38; height: 46; radius: 19; color: "#26094f" }
        Rectangle { x: 338; y: 157; width: 14; height: 14; radius: 7; color: "white" }
        Rectangle { x: 296; y: 222; width: 58; height: 40; radius: 20; color: "#50ff2a6a" }
        Rectangle { x: 150; y: 82; width: 100; height: 18; radius: 9; rotation: -6; color: root.edge }
        Rectangle { x: 76; y: 136; width: 92; height: 34; radius: 17; rotation: -42; color: "#90ffffff" }
    }
}
