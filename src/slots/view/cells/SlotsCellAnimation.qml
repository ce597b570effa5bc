import QtQuick
import Brivana

// A cell that can come to life.
SlotsCell {
    id: root
    readonly property Item m_layer: live
    readonly property Item m_holderParent: live.face

    CellLayer { id: live; cell: root; cropped: root.tall }
}
