import QtQuick
import Brivana

TournamentResultRow {
    id: root
    property alias tournamentImage: type
    property alias scoreText: score
    property alias rankText: rank
    property alias noPrizeText: noPrize

    Title { id: rank; size: 52 }
    Caption { id: score }
    Picture { id: type; parent: root; x: 104; y: 80; size: 70 }
    Caption { id: noPrize; parent: root; x: 1120; width: 350; height: root.height; size: 42 }
}
