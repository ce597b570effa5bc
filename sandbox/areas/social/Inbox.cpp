/*
 * Keeps a list of messages in each player's state and serves it, joined with their cash prizes, as
 * one list of records. Records builds that list for both the inbox route and the badge, so the two
 * differ only in how many days they look back. Messages get in through Replace, for a new player's
 * welcome and for staging alike, and it discards whatever was there before. MarkAsRead changes a
 * stored message in place.
 */
#include "sandbox/Area.h"
#include "sandbox/areas/prizes/CashPrizes.h"

namespace sandbox {
namespace {

struct InboxMessage {
    /// Also "OFFER" and "SURVEY", which only report coins.
    std::string type = "INBOX_ITEM";
    std::string inboxItemId;
    int64_t created = 0;
    std::string messageText;
    int64_t cur3 = 0;
    bool read = false;
    std::string buttonText;
    std::string action;
    std::string arg1;
    std::string arg2;
    bool returnToHome = false;
    JSON_FIELDS(type, inboxItemId, created, messageText, cur3, read, buttonText, action, arg1, arg2, returnToHome)
};

struct Mailbox {
    static constexpr auto storedAs = "inbox";
    std::vector<InboxMessage> messages;
    JSON_FIELDS(messages)
};

constexpr int daysCounted = 30;

void Replace(Player& player, std::vector<InboxMessage> messages) {
    // Numbering starts at 1 on each call and overwrites any id that came in, so an id is unique
    // only within the current list. A `created` of 0 counts as unset.
    for (int number = 1; InboxMessage & message : messages) {
        message.inboxItemId = fmt::format("message-{}", number++);
        if (message.created == 0) message.created = player.world->Now().AddDays(-1).ToUnixMilliseconds();
    }
    player.State<Mailbox>().messages = std::move(messages);
}

void Welcome(Player& player) {
    Replace(player, {{.messageText = "Welcome to <color=#ffd23f>Brivana Casino</color>! Your friends can send you a "
                                     "free gift every day."}});
}

Json Records(Player& player, int64_t days) {
    const int64_t since = player.world->Now().AddDays(-static_cast<double>(days)).ToUnixMilliseconds();
    Json records = Json::array();
    for (const InboxMessage& message : player.State<Mailbox>().messages)
        if (message.created >= since) records.push_back(ToJson(message));
    for (const CashPrize& prize : player.State<CashPrizes>().prizes) {
        // Money that is still owed never drops off the list.
        if (prize.created < since && !prize.IsOpen()) continue;
        records.push_back(ToJson(prize));
        // Added on top of the prize's own fields, which must stay, since AwaitsPlayer reads the
        // record back as a CashPrize.
        records.back().update({{"type", "CASH_PRIZE"}, {"inboxItemId", prize.prizeId}});
    }
    return records;
}

bool AwaitsPlayer(const Json& record) {
    if (record.at("type") == "CASH_PRIZE") return FromJson<CashPrize>(record).IsOpen();
    return record.at("type") == "INBOX_ITEM" && record.at("read") == false;
}

Json MarkAsRead(Request& request) {
    std::vector<InboxMessage>& messages = request.Caller().State<Mailbox>().messages;
    const auto id = FromJson<std::string>(Member(request.body, "inboxItemId"));
    // Only stored messages are searched; the cash prizes that Records lists are not among them.
    const auto message = std::ranges::find(messages, id, &InboxMessage::inboxItemId);
    if (message == messages.end()) throw Refusal("INBOX_ITEM_NOT_FOUND");
    // Writes into the player's state through the iterator. The value comes from the body, so a
    // message can also become unread again.
    ReadJson(Member(request.body, "read"), message->read);
    return Json::object();
}

} // namespace

SANDBOX_AREA(Inbox) {
    area.Get("inbox/{player}",
             [](Request& request) -> Json { return {{"data", Records(request.Caller(), request.Number("days"))}}; });
    area.Post("inbox/{player}", MarkAsRead);
    area.OnNewPlayer(Welcome);
    area.Fill(Composite::Badges, [](Player& player, Json& data) {
        const Json records = Records(player, daysCounted);
        data["inbox"] = std::count_if(records.begin(), records.end(), AwaitsPlayer);
    });
    area.OnStage("inbox", [](World& world, const Json& order) {
        Replace(world.CurrentPlayer(), FromJson<std::vector<InboxMessage>>(order));
    });
}

} // namespace sandbox
