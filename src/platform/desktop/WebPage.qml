import QtQuick
import QtWebEngine
import Brivana
import WebTrust

// A web page under a bar with its title and a way out.
Item {
    id: root
    property string address
    // A PEM file's path, or empty.
    property string trustedCertificate
    property alias closeButton: close
    property Item dismissButton: close
    property string message
    property string sender
    property bool failed: false
    signal messageSent

    function isWeb(url) { return /^https?:/i.test(url) }

    anchors.fill: parent
    z: Layers.simulated

    Scrim { strength: 1 }
    Rectangle {
        id: bar
        width: parent.width
        height: Style.headerHeight
        color: Style.plum

        Title {
            // A page's title is outside text, and must not be taken for tags.
            text: view.loading || root.failed ? "" : view.title.replace(/</g, "‹")
            size: 64
            anchors { fill: parent; leftMargin: 180; rightMargin: 180 }
        }
        CloseButton {
            id: close
            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
        }
    }
    WebEngineView {
        id: view
        // Undoes the canvas's scale, so that the page is laid out and drawn in the window's own pixels.
        readonly property real pixels: Window.width > 0 ? Window.width / root.width : 1

        y: bar.height
        width: root.width * pixels
        height: (root.height - y) * pixels
        scale: 1 / pixels
        transformOrigin: Item.TopLeft
        visible: !root.failed
        url: root.address
        backgroundColor: Style.night
        settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

        onNavigationRequested: request => {
            if (root.isWeb(request.url))
                return
            request.reject()
            if (!request.isMainFrame)
                return
            root.sender = url
            root.message = request.url
            root.messageSent()
        }
        onCertificateError: error => {
            if (error.overridable && CertificateCheck.verifies(error, root.trustedCertificate))
                error.acceptCertificate()
            else
                error.rejectCertificate()
        }
        onLoadingChanged: load => {
            if (root.isWeb(load.url))
                root.failed = load.status === WebEngineView.LoadFailedStatus
        }
        onContextMenuRequested: request => request.accepted = true
    }
    Spinner { visible: view.loading; anchors.centerIn: parent }
    EmptyState {
        visible: root.failed
        picture: "icons/no_signal"
        text: "This page could not be loaded. Please close it and try again."
        anchors.centerIn: parent
    }
}
