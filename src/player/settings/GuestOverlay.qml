import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias loginPromptText: prompt
    property alias loginRewardText: reward
    property alias googleLoginButton: google
    property alias appleLoginButton: apple
    property alias host: host

    title: "SIGN IN"
    closable: true

    Body { id: prompt }
    ButtonRow {
        Picture { id: host; visible: false; source: "shell/host"; size: 380 }
        Picture { source: "icons/money_bag"; size: 260; Rays { z: -1; size: 480; anchors.centerIn: parent } }
        Title { id: reward; size: 52; material: "gold" }
    }
    PushButton { id: google; text: "Sign in With Google"; implicitWidth: 820 }
    PushButton { id: apple; text: "Sign in With Apple"; implicitWidth: 820 }
}
