import QtQuick
import Brivana

Overlay {}
