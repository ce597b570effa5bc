/*
 * Shows the inbox in its various states, a gift's result row and the broadcast card with its video
 * overlay. What the inbox or the broadcast should contain is staged first, and only then does the
 * script tap its way there. OpenInbox pauses for a second after the overlay appears, so that later
 * taps meet a settled list.
 */
#include "social/gifts/GiftResultItem.h"
#include "tools/gallery/Gallery.h"

namespace {

void OpenInbox(Pilot& pilot) {
    pilot.Tap("TopBarHUD.giftsButton");
    pilot.Until("InboxOverlay");
    pilot.Wait(1);
}

} // namespace

GALLERY_SCREEN(InboxOverlay) {
    OpenInbox(pilot);
}

GALLERY_SCREEN(InboxOverlay_Prizes) {
    pilot.Stage(R"({"sandbox": {"inbox": [
        {"messageText": "The weekend sale is on!", "action": "openshop", "buttonText": "SHOP"},
        {"type": "OFFER", "cur3": 1500000}]}})");
    // The two cash prizes need a call each, since one JSON object cannot carry the key cashPrize
    // twice.
    pilot.Stage(R"({"sandbox": {"cashPrize": {"cur1": 10, "recordStatus": "CASH_CLAIM_REQUESTED"}}})");
    pilot.Stage(R"({"sandbox": {"cashPrize": {"cur1": 25, "recordStatus": "CASH_ATTN_REQUIRED",
        "messageText": "We could not reach your payment account. Please check the address and send the form again."}}})");
    OpenInbox(pilot);
}

GALLERY_SCREEN(InboxOverlay_Empty) {
    // It takes two orders to empty the inbox: this one clears friends and messages, and the next
    // answers the gift list with a successful reply that holds no data.
    pilot.Stage(R"({"sandbox": {"friends": [], "inbox": []}})");
    // The day's gifts came with the login.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "GET gifts/list/", "body": {"status": true, "data": []}}}})");
    OpenInbox(pilot);
}

GALLERY_SCREEN(InboxOverlay_Send) {
    OpenInbox(pilot);
    pilot.Tap("SEND GIFTS");
    pilot.Until("SendGiftItem");
    // Indexes count from 0, so this is the second row.
    pilot.Tap("SendGiftItem[1]");
}

GALLERY_SCREEN(InboxOverlay_Suggested) {
    OpenInbox(pilot);
    pilot.Tap("FIND FRIENDS");
}

// No screen of the game shows it.
GALLERY_SCREEN(GiftResultItem) {
    Instantiate<GiftResultItem>(Gallery::ListOfRows("GIFTS"))->BindData("Your gift is on its way to Marisol.");
}

// In What's Hot, where the lobby opens.
GALLERY_SCREEN(BroadcastItem) {
    pilot.Reveal("BroadcastItem");
    pilot.Wait(1);
}

// Between two shows.
GALLERY_SCREEN(BroadcastItem_Ended) {
    pilot.Stage(R"({"clock": {"skipMinutes": 27}})");
    pilot.Reveal("BroadcastItem");
    pilot.Wait(1);
}

GALLERY_SCREEN(BroadcastOverlay) {
    pilot.Tap("BroadcastItem");
    pilot.Until("SIMULATED VIDEO");
}

GALLERY_SCREEN(BroadcastOverlay_Failed) {
    // Staged before the tap, because the tap is what starts the joining that has to fail.
    pilot.Stage(R"({"video": {"joinErrors": [109]}})");
    pilot.Tap("BroadcastItem");
    pilot.Until("no longer live");
}
