import Brivana

// TODO(prizes): the look.
Card {
    property bool compact: false
    width: Style.cardWidth
    height: compact ? 296 : Style.cardHeight
}
