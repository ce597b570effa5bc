import Brivana

// TODO(store): the look.
Overlay {}
