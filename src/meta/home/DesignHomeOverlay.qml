import Brivana

// TODO(meta): the look.
Overlay { sortingOrder: Layers.page }
