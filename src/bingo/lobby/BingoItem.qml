import Brivana

// TODO(bingo): the look.
Card { width: Style.cardWidth; height: Style.cardHeight }
