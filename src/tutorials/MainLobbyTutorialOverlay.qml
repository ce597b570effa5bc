import Brivana

// TODO(tutorials): the look.
Overlay {}
