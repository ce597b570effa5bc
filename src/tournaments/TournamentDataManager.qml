import QtQuick

Item {
    readonly property var tournamentIcons: ["special", "flash", "hourly", "daily", "weekly", "monthly", "giant",
                                            "holiday"].map(type => "tournaments/" + type)
}
