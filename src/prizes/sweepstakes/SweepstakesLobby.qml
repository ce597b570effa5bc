import Brivana

// TODO(prizes): the look.
Overlay { sortingOrder: Layers.page }
