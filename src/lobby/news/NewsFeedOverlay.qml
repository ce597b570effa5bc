import Brivana

// TODO(news): the look.
Overlay {}
