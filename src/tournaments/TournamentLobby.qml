import Brivana

// TODO(tournaments): the look.
Overlay { sortingOrder: Layers.subLobby }
