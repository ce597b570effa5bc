import QtQuick
import Brivana

PushButton { text: "COLLECT"; picture: "icons/coin" }
