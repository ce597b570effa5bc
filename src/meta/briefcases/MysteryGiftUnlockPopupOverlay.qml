import QtQuick
import Brivana

// TODO(meta): the look.
Overlay {}
