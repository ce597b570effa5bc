/*
 * Stages a marketing message with a title, a text and two buttons, one with an action, one
 * without.
 */
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(SimulatedSheet) {
    pilot.Stage(R"({"marketing": {"message": {
        "title": "Weekend Coin Sale",
        "text": "Every coin pack holds double until Sunday night.",
        "buttons": [{"caption": "Open Shop", "action": "brivanacasino://?event=sale_opened&action=openshop"},
                    {"caption": "Later"}]}}})");
}
