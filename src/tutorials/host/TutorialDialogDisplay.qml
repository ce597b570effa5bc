import QtQuick
import Brivana

// The host's speech box. The class sets the box's `alignment`, the text's insets and the name's; the rest is here.
Item {
    id: root

    property alias dialogGroup: group
    property alias dialogRect: box
    property alias dialogButton: next
    property alias leftHostAlignmentGroup: leftGroup
    property alias rightHostAlignmentGroup: rightGroup
    property alias dialogText: text
    property alias dialogTextRect: textArea
    property alias nameTextRect: name
    readonly property list<Item> hostObjects: [leftFigure, rightFigure]
    readonly property list<Item> avatarObjects: [leftAvatar, rightAvatar]
    readonly property list<Item> hostAnimations: [leftMotion, rightMotion]
    // Everything fades with the group here, so no part needs its own alpha.
    readonly property list<Item> hostRenderers: []
    readonly property list<Item> buttonObjects: [arrow]
    property alias disclaimerObject: disclaimer
    property alias disclaimerText: disclaimerLabel

    property real hostHeight: 760
    // In a room of its own the box is low, and she stands smaller beside it, clear of what it speaks of.
    readonly property real figureHeight: box.placed ? 0.88 * hostHeight : hostHeight
    // There she also waves with her arm up, within her own width: swung out, her hand crossed what the box speaks of.
    function armAngle(swing, waving) { return box.placed && waving ? -170 + (swing + 150) / 2 : swing }

    anchors.fill: parent

    Item {
        id: group
        anchors.fill: parent

        Item {
            id: box

            // Bottom 0, Center 1, Top 2.
            property int alignment: 0
            // A part of the screen that the class gives it, beside what a step must leave whole.
            property real roomLeft: 0
            property real roomTop: 0
            property real roomRight: 0
            property real roomBottom: 0
            readonly property bool placed: roomRight > roomLeft
            // What stands out of the box: her figure, or her avatar, further with the hand that she waves, on her side;
            // the arrow on the other; the name above.
            readonly property bool standing: leftGroup.visible ? leftFigure.visible : rightFigure.visible
            readonly property real restingOverhang: 165
            readonly property real wavingOverhang: 245
            // The figure sways a little about her feet.
            readonly property real hostOverhang: standing ? leftFigure.width - 125 + 25
                                                 : (rightGroup.visible ? rightMotion : leftMotion).current === "Wave"
                                                   ? wavingOverhang : restingOverhang
            readonly property real arrowOverhang: 30
            readonly property real nameOverhang: name.height / 2
            readonly property real roomWidth: roomRight - roomLeft - hostOverhang - arrowOverhang
            readonly property real wordsHeight: text.implicitHeight + (placed ? 64 : 80) + (disclaimer.visible ? 56 : 0)
            readonly property real widestWords: 1200

            // On a narrow screen it keeps clear of the side panels that a step may point at.
            // Standing, she leaves the words the room's whole width, so that they fit a low room in fewer lines.
            width: placed ? (standing ? roomWidth : Math.min(widestWords, roomWidth))
                          : Math.min(1640, root.width - 840)
            // In a room of its own it is as tall as its words, which a narrow room wraps more.
            height: placed ? Math.min(roomBottom - roomTop - nameOverhang - (standing ? arrowOverhang : 0),
                                      Math.max(360, wordsHeight))
                           : 360
            x: placed ? (rightGroup.visible ? roomLeft + arrowOverhang : roomLeft + hostOverhang) : (root.width - width) / 2
            // Standing, she stands on the room's floor, her head in view.
            y: placed ? (standing ? roomBottom - arrowOverhang - height : (roomTop + nameOverhang + roomBottom - height) / 2)
                      : alignment === 0 ? root.height - 100 - height : alignment === 1 ? (root.height - height) / 2 : 125

            // The whole box, with the host, moves on when tapped.
            Touchable {
                id: next
                caption: "Next"
                pressedScale: 0.99
                anchors.fill: parent

                Slab {
                    anchors.fill: parent
                    radius: 56
                    tint: "#fff9ee"
                    rim: Style.gold
                    rimWidth: 10
                    gloss: 0.1
                    lip: 12
                    shadow: 40
                }
                Item {
                    id: textArea
                    property real insetLeft: 125
                    property real insetRight: 50
                    anchors {
                        fill: parent
                        leftMargin: insetLeft
                        rightMargin: insetRight
                        // Under her name; a low room leaves the words what it can below them.
                        topMargin: 40
                        bottomMargin: disclaimer.visible ? 96 : box.placed ? 24 : 40
                    }

                    Body {
                        id: text
                        anchors.fill: parent
                        size: 56
                        color: Style.plum
                        outlineColor: "transparent"
                        horizontalAlignment: Qt.AlignHCenter
                        verticalAlignment: Qt.AlignVCenter
                    }
                }
                Item {
                    id: name
                    property real inset: 95
                    x: 60 + inset
                    y: -height / 2
                    width: tag.width
                    height: tag.height

                    // Within a narrow box too, which a step may have put beside what it shows.
                    Ribbon { id: tag; text: "IVRA"; size: 44; tint: Style.violet; maximumWidth: box.width - name.x }
                }
                Item {
                    id: arrow
                    // In the corner away from the host, half outside the box.
                    property real bob: 0
                    width: 90
                    height: 90
                    x: rightGroup.visible ? -box.arrowOverhang : parent.width - width + box.arrowOverhang
                    y: parent.height - height + 30 + bob

                    Slab { anchors.fill: parent; radius: 45; tint: Style.pink; rim: Style.gold; rimWidth: 5; gloss: 0.4 }
                    Slab { x: 30; y: 28; width: 38; height: 12; radius: 6; rotation: 40; tint: "white"; rimWidth: 0 }
                    Slab { x: 30; y: 50; width: 38; height: 12; radius: 6; rotation: -40; tint: "white"; rimWidth: 0 }
                    SequentialAnimation on bob {
                        running: arrow.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: -14; duration: 420; easing.type: Easing.OutQuad }
                        NumberAnimation { from: -14; to: 0; duration: 420; easing.type: Easing.InQuad }
                    }
                }

            // Ivra on the left: standing beside the box, or round in its corner.
            Item {
                id: leftGroup
                anchors.fill: parent
                

                Item {
                    id: leftFigure
                    readonly property real unit: root.figureHeight / 900
                    width: 420 * unit
                    height: root.figureHeight
                    x: 125 - width
                    y: box.height + 40 - height
                    transformOrigin: Item.Bottom

                    Picture { source: "tutorials/ivra"; anchors.fill: parent }
                    Item {
                        id: leftShoulder
                        property real swing: -12
                        x: 292 * parent.unit
                        y: 318 * parent.unit
                        rotation: root.armAngle(swing, leftMotion.current === "Wave")

                        Picture {
                            source: "tutorials/ivra_arm"
                            x: -60 * leftFigure.unit
                            y: -24 * leftFigure.unit
                            width: 120 * leftFigure.unit
                            height: 330 * leftFigure.unit
                        }
                    }
                }
                Item {
                    id: leftAvatar
                    width: 330
                    height: 330
                    x: -145
                    y: (box.height - height) / 2 - 20

                    Picture { source: "tutorials/ivra_avatar"; anchors.fill: parent }
                    Picture {
                        id: leftHand
                        source: "tutorials/ivra_hand"
                        size: 130
                        x: -50
                        y: 10
                        visible: leftMotion.current === "Wave"
                        transformOrigin: Item.Bottom
                    }
                }
                Motion {
                    id: leftMotion
                    Clip {
                        name: "Hips"
                        loops: Animation.Infinite
                        ParallelAnimation {
                            NumberAnimation { target: leftFigure; property: "rotation"; from: -2; to: 2; duration: 1300; easing.type: Easing.SineCurve }
                            NumberAnimation { target: leftShoulder; property: "swing"; from: -12; to: -20; duration: 1300; easing.type: Easing.SineCurve }
                            NumberAnimation { target: leftAvatar; property: "rotation"; from: -3; to: 3; duration: 1300; easing.type: Easing.SineCurve }
                        }
                    }
                    Clip {
                        name: "Wave"
                        loops: Animation.Infinite
                        ParallelAnimation {
                            NumberAnimation { target: leftFigure; property: "rotation"; from: -1; to: 1; duration: 900; easing.type: Easing.SineCurve }
                            SequentialAnimation {
                                NumberAnimation { target: leftShoulder; property: "swing"; from: -150; to: -122; duration: 225; easing.type: Easing.InOutQuad }
                                NumberAnimation { target: leftShoulder; property: "swing"; from: -122; to: -168; duration: 450; easing.type: Easing.InOutQuad }
                                NumberAnimation { target: leftShoulder; property: "swing"; from: -168; to: -150; duration: 225; easing.type: Easing.InOutQuad }
                            }
                            NumberAnimation { target: leftHand; property: "rotation"; from: -20; to: 20; duration: 450; easing.type: Easing.SineCurve }
                        }
                    }
                }
            }

            // Ivra on the right: standing beside the box, or round in its corner.
            Item {
                id: rightGroup
                anchors.fill: parent
                transform: Scale { origin.x: box.width / 2; xScale: -1 }

                Item {
                    id: rightFigure
                    readonly property real unit: root.figureHeight / 900
                    width: 420 * unit
                    height: root.figureHeight
                    x: 125 - width
                    y: box.height + 40 - height
                    transformOrigin: Item.Bottom

                    Picture { source: "tutorials/ivra"; anchors.fill: parent }
                    Item {
                        id: rightShoulder
                        property real swing: -12
                        x: 292 * parent.unit
                        y: 318 * parent.unit
                        rotation: root.armAngle(swing, rightMotion.current === "Wave")

                        Picture {
                            source: "tutorials/ivra_arm"
                            x: -60 * rightFigure.unit
                            y: -24 * rightFigure.unit
                            width: 120 * rightFigure.unit
                            height: 330 * rightFigure.unit
                        }
                    }
                }
                Item {
                    id: rightAvatar
                    width: 330
                    height: 330
                    x: -145
                    y: (box.height - height) / 2 - 20

                    Picture { source: "tutorials/ivra_avatar"; anchors.fill: parent }
                    Picture {
                        id: rightHand
                        source: "tutorials/ivra_hand"
                        size: 130
                        x: -50
                        y: 10
                        visible: rightMotion.current === "Wave"
                        transformOrigin: Item.Bottom
                    }
                }
                Motion {
                    id: rightMotion
                    Clip {
                        name: "Hips"
                        loops: Animation.Infinite
                        ParallelAnimation {
                            NumberAnimation { target: rightFigure; property: "rotation"; from: -2; to: 2; duration: 1300; easing.type: Easing.SineCurve }
                            NumberAnimation { target: rightShoulder; property: "swing"; from: -12; to: -20; duration: 1300; easing.type: Easing.SineCurve }
                            NumberAnimation { target: rightAvatar; property: "rotation"; from: -3; to: 3; duration: 1300; easing.type: Easing.SineCurve }
                        }
                    }
                    Clip {
                        name: "Wave"
                        loops: Animation.Infinite
                        ParallelAnimation {
                            NumberAnimation { target: rightFigure; property: "rotation"; from: -1; to: 1; duration: 900; easing.type: Easing.SineCurve }
                            SequentialAnimation {
                                NumberAnimation { target: rightShoulder; property: "swing"; from: -150; to: -122; duration: 225; easing.type: Easing.InOutQuad }
                                NumberAnimation { target: rightShoulder; property: "swing"; from: -122; to: -168; duration: 450; easing.type: Easing.InOutQuad }
                                NumberAnimation { target: rightShoulder; property: "swing"; from: -168; to: -150; duration: 225; easing.type: Easing.InOutQuad }
                            }
                            NumberAnimation { target: rightHand; property: "rotation"; from: -20; to: 20; duration: 450; easing.type: Easing.SineCurve }
                        }
                    }
                }
            }
            }
            Touchable {
                id: disclaimer
                caption: disclaimerLabel.text
                x: textArea.x
                width: textArea.width
                height: 64
                anchors { bottom: parent.bottom; bottomMargin: 22 }

                Caption {
                    id: disclaimerLabel
                    anchors.fill: parent
                    size: 30
                    wrap: true
                    color: Style.grey
                    horizontalAlignment: Qt.AlignHCenter
                    verticalAlignment: Qt.AlignVCenter
                }
            }
        }
    }
}
