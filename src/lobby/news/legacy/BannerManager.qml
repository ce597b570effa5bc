import QtQuick

Item {
    // How long a welcome banner's reset lasts.
    property real resetMin: 60
}
