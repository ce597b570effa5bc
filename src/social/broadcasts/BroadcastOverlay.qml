import Brivana

// TODO(social): the look.
Overlay {}
