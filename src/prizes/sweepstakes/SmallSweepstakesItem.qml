import Brivana

// Filled by SweepstakesItem::InitSmallForm.
SweepstakesItem {
    small: true
    width: 360
    height: 340
}
