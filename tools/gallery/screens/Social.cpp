#include "engine/world/Clock.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "shell/loading/BGOverlay.h"
#include "shell/startup/GameLoader.h"
#include "social/InboxDataManager.h"
#include "social/broadcasts/BroadcastItem.h"
#include "social/broadcasts/BroadcastOverlay.h"
#include "social/gifts/GiftResultItem.h"
#include "social/inbox/InboxOverlay.h"
#include "tools/gallery/Gallery.h"

namespace {

void OpenInbox(Pilot& pilot) {
    InboxOverlay::Instance()->Open();
    pilot.Wait(1);
}

void AnswerOnce(Pilot& pilot, const char* route, const Json& records) {
    pilot.Stage({{"sandbox", {{"fault", {{"route", route}, {"body", {{"status", true}, {"data", records}}}}}}}});
}

} // namespace

GALLERY_SCREEN(InboxOverlay) {
    OpenInbox(pilot);
}

GALLERY_SCREEN(InboxOverlay_Prizes) {
    Json records = Json::parse(R"([
        {"type": "CASH_PRIZE", "cur1": 25, "recordStatus": "CASH_ATTN_REQUIRED",
         "messageText": "We could not reach your payment account. Please check the address and send the form again."},
        {"type": "CASH_PRIZE", "cur1": 10, "recordStatus": "CASH_CLAIM_REQUESTED"},
        {"type": "INBOX_ITEM", "messageText": "The weekend sale is on!", "action": "openshop", "buttonText": "SHOP"},
        {"type": "OFFER", "cur3": 1500000}])");
    for (Json& record : records)
        record["created"] = Clock::UtcNow().ToUnixMilliseconds();
    AnswerOnce(pilot, "GET inbox/", records);
    OpenInbox(pilot);
}

GALLERY_SCREEN(InboxOverlay_Empty) {
    pilot.Wait(1);
    InboxDataManager::Instance()->InitFriends({});
    AnswerOnce(pilot, "GET inbox/", Json::array());
    AnswerOnce(pilot, "GET gifts/list/", Json::array());
    OpenInbox(pilot);
}

GALLERY_SCREEN(InboxOverlay_Send) {
    OpenInbox(pilot);
    pilot.Tap("SEND GIFTS");
    pilot.Until("SendGiftItem");
    pilot.Tap("SendGiftItem[1]");
}

GALLERY_SCREEN(InboxOverlay_Suggested) {
    OpenInbox(pilot);
    pilot.Tap("FIND FRIENDS");
}

// A row of a list, so in one, as wide as the list.
GALLERY_SCREEN(GiftResultItem) {
    const Node list = Template::FromSource(R"(
        Popup {
            property alias rows: rows
            title: "GIFTS"
            panelWidth: 1500
            Column { id: rows; spacing: 20; Layout.fillWidth: true }
        })")
                          .Instantiate(GameLoader::Instance()->GetNode());
    Instantiate<GiftResultItem>(list.Get<Node>("rows"))->BindData("Your gift is on its way to Marisol.");
}

GALLERY_SCREEN(BroadcastItem) {
    MainLobbyOverlay::Instance()->Close();
    const BroadcastsDataModel live = *BroadcastDataManager::Instance()->GetCurrentBroadcast();
    BroadcastsDataModel coming = live;
    coming.startEpoch = Clock::UtcNow().AddHours(5.5).ToUnixMilliseconds();
    for (const auto& [broadcast, x] : {std::pair(live, 0.f), std::pair(coming, 680.f)}) {
        const auto card = Instantiate<BroadcastItem>(BGOverlay::Instance()->GetNode());
        card->GetNode().SetLocalPosition({x, 0});
        card->Init(broadcast);
    }
}

GALLERY_SCREEN(BroadcastOverlay) {
    BroadcastOverlay::Instance()->OpenCurrent();
    pilot.Until("SIMULATED VIDEO");
}

GALLERY_SCREEN(BroadcastOverlay_Failed) {
    pilot.Stage(R"({"video": {"joinErrors": [109]}})");
    BroadcastOverlay::Instance()->OpenCurrent();
    pilot.Until("no longer live");
}
