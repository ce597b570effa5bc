import QtQuick
import Brivana

// A bare room with a place for each kind of furniture, from the back to the front. The wall and the floor reach
// beyond it, to the edges of any screen.
Item {
    id: root
    property bool tappable: false
    readonly property var pieces: Array.from(children).filter(child => child.kind)

    width: 2000
    height: 1100

    Rectangle {
        x: -1000; width: 4000; height: 750
        gradient: Gradient {
            GradientStop { position: 0; color: "#8d849c" }
            GradientStop { position: 0.5; color: "#c4bccd" }
            GradientStop { position: 0.95; color: "#b8b0c2" }
            GradientStop { position: 0.96; color: "#e4dfe8" }
        }
    }
    Rectangle {
        x: -1000; y: 750; width: 4000; height: 680
        gradient: Gradient {
            GradientStop { position: 0; color: "#5f5560" }
            GradientStop { position: 0.4; color: "#93878c" }
        }
    }
    DesignHomeFurniture { kind: "Wallpaper"; x: -1000; width: 4000; height: 750; copies: 8; node: Qt.point(680, 200) }
    DesignHomeFurniture { kind: "Tiles"; x: -1000; y: 750; width: 4000; height: 680; node: Qt.point(1800, 950) }
    Picture { source: "meta/window"; x: 160; y: 130; width: 320; height: 440 }
    DesignHomeFurniture { kind: "Curtain"; x: 80; y: 70; width: 480; height: 680 }
    DesignHomeFurniture { kind: "Painting"; x: 1510; y: 100; width: 360; height: 270 }
    DesignHomeFurniture { kind: "Clock"; x: 1240; y: 190; width: 170; height: 300 }
    DesignHomeFurniture { kind: "Chandelier"; x: 800; width: 400; height: 320 }
    DesignHomeFurniture { kind: "Fireplace"; x: 1430; y: 385; width: 520; height: 430 }
    DesignHomeFurniture { kind: "Carpet"; x: 350; y: 840; width: 1300; height: 240; node: Qt.point(1420, 950) }
    DesignHomeFurniture { kind: "Lamp"; x: 520; y: 345; width: 200; height: 490; node: Qt.point(620, 520) }
    DesignHomeFurniture { kind: "Sofa"; x: 700; y: 535; width: 660; height: 350; node: Qt.point(1180, 660) }
    DesignHomeFurniture { kind: "Chair"; x: 170; y: 630; width: 340; height: 380 }
    DesignHomeFurniture { kind: "Table"; x: 770; y: 855; width: 460; height: 200 }
    DesignHomeFurniture { kind: "Vase"; x: 820; y: 680; width: 160; height: 220; node: Qt.point(900, 750) }
}
