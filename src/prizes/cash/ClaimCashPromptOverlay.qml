import Brivana

// TODO(prizes): the look.
Overlay {}
