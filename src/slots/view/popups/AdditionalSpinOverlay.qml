import Brivana

// TODO(slots-view): the look.
Overlay {}
