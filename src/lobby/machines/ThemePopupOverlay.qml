import Brivana

// TODO(lobby): the look.
Overlay {}
