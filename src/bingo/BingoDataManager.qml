import QtQuick
import Brivana

Item {
    readonly property var bingoBalls: art("ball_", ["b", "i", "n", "g", "o", "special", "money", "vip", "prize"])
    readonly property var bingoRoundIcons: art("round_", ["moneyball", "live", "live", "showtime", "grand"])
    readonly property var bingoTournamentIcons: art("cup_", ["special", "flash", "hourly", "daily", "weekly", "monthly"])
    readonly property string liveBingoIcon: "bingoround/round_live"
    readonly property string tournamentBingoIcon: "bingolobby/tournament"

    function art(prefix, names) { return names.map(name => "bingoround/" + prefix + name) }
}
