import QtQuick
import Brivana

// The fifty collectibles, by collection and item number.
Item {
    function item(picture, name, description) {
        return { iconSprite: "collectibles/" + picture, name, description }
    }

    readonly property var m_icons: ({
        Cards: [
            item("lucky_ten", "Lucky Ten", "Every royal flush starts here."),
            item("jolly_jack", "Jolly Jack", "He always has a trick in store."),
            item("queen_of_hearts", "Queen of Hearts", "She rules every table."),
            item("diamond_king", "Diamond King", "The richest face in the deck."),
            item("ace_of_spades", "Ace of Spades", "The one to keep up your sleeve."),
        ],
        Chips: [
            item("red_chip", "Red Chip", "A first bet to remember."),
            item("blue_chip", "Blue Chip", "A safe investment."),
            item("green_chip", "Green Chip", "The colour of a good night."),
            item("black_chip", "Black Chip", "For serious players only."),
            item("golden_chip", "Golden Chip", "Too fine to put on the table."),
        ],
        Rings: [
            item("ruby_ring", "Ruby Ring", "It glows like an ember."),
            item("sapphire_ring", "Sapphire Ring", "As deep as the midnight sea."),
            item("emerald_ring", "Emerald Ring", "The envy of the whole room."),
            item("amethyst_ring", "Amethyst Ring", "Fit for a royal hand."),
            item("diamond_ring", "Diamond Ring", "Nobody says no to it."),
        ],
        Drinks: [
            item("dry_martini", "Dry Martini", "Cold, clear and confident."),
            item("tropical_punch", "Tropical Punch", "A holiday in a glass."),
            item("vintage_red", "Vintage Red", "Worth every year of waiting."),
            item("old_fashioned", "Old Fashioned", "Some things never go out of style."),
            item("bubbly", "Bubbly", "Kept on ice for the jackpot."),
        ],
        Stones: [
            item("topaz", "Topaz", "A drop of frozen sunshine."),
            item("jade", "Jade", "Said to bring its owner luck."),
            item("garnet", "Garnet", "Dark red and full of fire."),
            item("azurite", "Azurite", "Cut from the bluest rock."),
            item("rose_quartz", "Rose Quartz", "The sweetest stone of all."),
        ],
        Trophy: [
            item("bronze_medal", "Bronze Medal", "A first step on the podium."),
            item("silver_medal", "Silver Medal", "So close to the top."),
            item("gold_medal", "Gold Medal", "Second to none."),
            item("star_of_honor", "Star of Honor", "For a truly daring bet."),
            item("grand_cup", "Grand Cup", "The prize of champions."),
        ],
        Slots: [
            item("cherries", "Cherries", "The sweetest pair on the reels."),
            item("lemon", "Lemon", "Sour, until three line up."),
            item("melon", "Melon", "A juicy slice of luck."),
            item("golden_bell", "Golden Bell", "It rings in the wins."),
            item("triple_seven", "Triple Seven", "The line that everyone hopes for."),
        ],
        Sculptures: [
            item("island_head", "Island Head", "It has the perfect poker face."),
            item("proud_eagle", "Proud Eagle", "Nothing escapes its eye."),
            item("wild_stallion", "Wild Stallion", "Caught in mid gallop."),
            item("silent_swan", "Silent Swan", "Grace, carved in stone."),
            item("jade_dragon", "Jade Dragon", "It guards the house fortune."),
        ],
        Paintings: [
            item("summer_bloom", "Summer Bloom", "A flower that never fades."),
            item("high_tide", "High Tide", "You can almost hear it break."),
            item("quiet_moon", "Quiet Moon", "Painted by candlelight."),
            item("the_peacock", "The Peacock", "A portrait of pure vanity."),
            item("fair_winds", "Fair Winds", "Bound for a golden shore."),
        ],
        Vases: [
            item("clay_vase", "Clay Vase", "Older than the casino itself."),
            item("porcelain_vase", "Porcelain Vase", "Handle with the greatest care."),
            item("jade_vase", "Jade Vase", "Cool and smooth to the touch."),
            item("crimson_vase", "Crimson Vase", "Glazed seven times over."),
            item("royal_vase", "Royal Vase", "A gift between kings."),
        ],
    })
}
