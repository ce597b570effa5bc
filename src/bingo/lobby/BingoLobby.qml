import Brivana

// TODO(bingo): the look.
Overlay { sortingOrder: Layers.subLobby }
