import QtQuick
import Brivana

// The stage of a pick game: a title, what is left, the score, the field and, at the end, the result.
Overlay {
    id: root
    default property alias field: field.data
    property alias title: heading.text
    property alias backdrop: backdrop.source
    property alias m_progress: progress
    property alias m_score: score
    property alias resultPanel: result
    property alias m_resultText: resultText
    property alias againButton: again
    property alias closeButton: close
    property alias doneButton: done
    // A small field may grow up to this much, so as not to stand lost on the stage.
    property real fieldGrowth: 1

    Backdrop { id: backdrop; source: "shell/stage" }
    Heading { id: heading; width: parent.width; y: 40 }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom; topMargin: 10 }
        spacing: 80
        Title { id: progress; size: 60; height: 90 }
        Row {
            spacing: 16
            Picture { source: "picks/treasure"; size: 90 }
            BJCounter { id: score }
        }
    }
    Item {
        id: field
        anchors { fill: parent; topMargin: 330; bottomMargin: 60 }
        scale: Math.min(root.fieldGrowth, width / Math.max(1, childrenRect.width), height / Math.max(1, childrenRect.height))
    }
    CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: 40 } }

    Overlay {
        id: result
        property bool won
        visible: false
        Scrim {}
        Panel {
            width: 1200
            height: 640
            anchors.centerIn: parent
            Column {
                anchors.centerIn: parent
                spacing: 30
                Title { text: result.won ? "FINAL SCORE" : "NO LUCK THIS TIME"; size: 80; anchors.horizontalCenter: parent.horizontalCenter }
                Title { id: resultText; visible: result.won; size: 140; material: "gold"; anchors.horizontalCenter: parent.horizontalCenter }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Style.gap
                    PushButton { id: done; text: "CLOSE"; tint: Style.blue }
                    PushButton { id: again; text: "PLAY AGAIN" }
                }
            }
        }
        Confetti { visible: result.visible && result.won }
    }
}
