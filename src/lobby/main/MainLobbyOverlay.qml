import Brivana

// TODO(lobby): the look.
Overlay { sortingOrder: Layers.lobby }
