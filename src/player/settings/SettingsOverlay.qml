import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias soundEffectsToggle: effects
    property alias notificationsToggle: notifications
    property alias musicToggle: music
    property alias vibrateToggle: vibrate
    property alias autodaubToggle: autoDaub
    property alias googleLoginButton: google
    property alias appleLoginButton: apple
    property alias deleteAccountButton: deleteAccount
    property alias helpCenterButton: help
    property alias termsConditionsButton: terms
    property alias feedbackButton: feedback
    property alias creditsButton: showCredits
    property alias languageButton: language
    property alias avatarButton: portrait
    property alias editNameButton: editName
    property alias copyrightText: copyright
    property alias userId: identity
    property alias playerName: name
    property alias version: version
    property alias avatar: face
    property alias avatarRing: ring
    property alias playerTier: tier
    property alias m_inputField: nameInput
    property alias m_checkAdsButton: checkAds
    property alias m_reloadButton: reload
    property alias creditsPopup: credits
    property alias creditsLogo: logo
    property alias creditsOkay: okay
    property string defaultAvatar: "topbar/avatar"

    component Entry: PushButton {
        implicitWidth: 200
        implicitHeight: 112
        size: 46
        tint: Style.blue
        Layout.fillWidth: true
    }
    // The developers' tools: small, and out of the way of the player's buttons.
    component Tool: PushButton {
        visible: false
        implicitWidth: 290
        implicitHeight: 80
        size: 32
        tint: Style.violet
    }

    title: "SETTINGS"
    closable: true
    panelWidth: 1880

    RowLayout {
        spacing: 50

        Well {
            implicitWidth: 820
            implicitHeight: 736 + (google.visible && apple.visible ? 90 : 0)
            Layout.fillHeight: true

            ColumnLayout {
                anchors { fill: parent; margins: 36 }
                spacing: 14

                Touchable {
                    id: portrait
                    caption: "Change avatar"
                    implicitWidth: 300
                    implicitHeight: 300
                    Layout.alignment: Qt.AlignHCenter

                    Slab { anchors.fill: face; radius: width / 2; tint: Style.blue; lip: 0 }
                    Picture { id: face; source: root.defaultAvatar; mode: Picture.Cover; size: 244; radius: 122; anchors.centerIn: parent }
                    Picture { id: ring; anchors.fill: parent }
                    Picture { id: tier; size: 104; x: -20; y: 200 }
                    Picture { source: "profile/edit"; size: 84; x: 230; y: 214 }
                }
                RowLayout {
                    Layout.fillHeight: false
                    Title { id: name; size: 72; Layout.fillWidth: true; Layout.preferredHeight: 100; Layout.leftMargin: 90 }
                    TextField { id: nameInput; visible: false; placeholder: "Your name"; implicitHeight: 100; implicitWidth: 0; Layout.fillWidth: true }
                    IconButton { id: editName; caption: "Edit name"; picture: "profile/edit"; size: 84 }
                }
                Caption { id: identity; size: 32; Layout.fillWidth: true }
                Entry { id: google; tint: Style.green }
                Entry { id: apple; tint: Style.green }
            }
        }
        ColumnLayout {
            spacing: 24
            Layout.alignment: Qt.AlignTop

            SettingsSwitch { id: music; caption: "Music"; picture: "profile/music" }
            SettingsSwitch { id: effects; caption: "Sound Effects"; picture: "profile/sound" }
            SettingsSwitch { id: vibrate; caption: "Vibration"; picture: "profile/vibration" }
            SettingsSwitch { id: notifications; caption: "Notifications"; picture: "profile/bell" }
            SettingsSwitch { id: autoDaub; caption: "Bingo Auto-Daub"; picture: "icons/booster_autodaub" }
        }
    }
    RowLayout {
        spacing: 24

        Entry { id: help; text: "HELP"; picture: "profile/help" }
        Entry { id: terms; text: "TERMS"; picture: "profile/terms" }
        Entry { id: feedback; text: "FEEDBACK"; picture: "profile/mail" }
        Entry { id: language; caption: "Language"; picture: "profile/globe" }
        Entry { id: showCredits; text: "CREDITS"; picture: "icons/star"; onClicked: credits.visible = true }
        Entry { id: deleteAccount; text: "DELETE ACCOUNT"; tint: Style.red }
    }
    RowLayout {
        spacing: 24

        Caption { id: copyright; size: 32; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        Tool { id: checkAds; text: "CHECK ADS"; picture: "icons/ad" }
        Tool { id: reload; text: "RELOAD"; picture: "profile/reload" }
        Caption { id: version; size: 32 }
    }

    Item {
        visible: false

        Popup {
            id: credits
            parent: root
            visible: false
            title: "CREDITS"
            dismissButton: okay

            // A picture takes its own size once it has loaded, so the layout is told the size it gets.
            Picture { id: logo; source: "shell/logo"; Layout.preferredWidth: 700; Layout.preferredHeight: 380; Layout.alignment: Qt.AlignHCenter }
            Body { size: 44; text: "Made by the Brivana team.\nPictures from Fluent Emoji.\nLettering in Lilita One and Nunito." }
            PushButton { id: okay; text: "OK"; onClicked: credits.visible = false }
        }
    }
}
