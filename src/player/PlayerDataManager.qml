import QtQuick
import Brivana

// The player's status in pictures.
Item {
    // Standard, high limit, high roller.
    readonly property var tierIconSprites: ["icons/tier_standard", "icons/tier_high_limit", "icons/tier_high_roller"]
    readonly property var tierClaimButtonSprites: ["icons/claim_standard", "icons/claim_high_limit", "icons/claim_high_roller"]
    // By metal, from none to gold.
    readonly property var avatarRingSprites: [
        "icons/ring_none", "icons/ring_base", "icons/ring_bronze", "icons/ring_silver", "icons/ring_gold"
    ]
}
