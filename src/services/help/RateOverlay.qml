import Brivana

// TODO(profile): the look.
Overlay {}
