import Brivana

// TODO(meta): the look.
Overlay {}
