import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_page: page
    property alias m_scrollView: scroller
    property var m_pages: [first, second]
    property alias rows: first.rows
    property var headers: Array.from({length: sizes.count}, (_, index) => sizes.itemAt(index))
    property alias previousButton: previous
    property alias nextButton: next

    title: "PAY TABLE"
    closable: true
    panelWidth: 1700
    panelHeight: 1240

    Scroller {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            width: parent.width
            Column {
                id: first
                property var rows: Array.from({length: hands.count}, (_, index) => hands.itemAt(index))
                spacing: 14
                Row {
                    x: 600
                    Repeater { id: sizes; model: 5; VPInfoItems { width: 180; height: 70 } }
                }
                Repeater { id: hands; model: 9; VPRow {} }
            }
            Column {
                id: second
                spacing: 30
                Title { text: "HOW TO PLAY"; size: 64; width: 1500 }
                Body {
                    width: 1500
                    height: 500
                    text: "Hold the cards you like, then draw. The hand you end with pays by the table: the more coins you bet, the more it pays."
                }
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 60
        RoundButton { id: previous; text: "<"; caption: "Previous" }
        Title { id: page; size: 60 }
        RoundButton { id: next; text: ">"; caption: "Next" }
    }
}
