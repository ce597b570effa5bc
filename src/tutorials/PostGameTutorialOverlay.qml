import QtQuick
import Brivana

// TODO(tutorials): the look.
Overlay {}
