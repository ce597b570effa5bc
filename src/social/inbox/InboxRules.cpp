/*
 * Decides which gifts and records the inbox lists, and what status, button and text they get.
 * StatusOf turns a record into a status, ButtonFor takes a status to choose the button, and
 * MessageOf asks for it to word a cash prize. Nothing here keeps state between calls.
 */
#include "social/inbox/InboxRules.h"

#include "core/Format.h"
#include "shell/support/Tools.h"

namespace InboxRules {
namespace {

using enum RowStatus;

constexpr double daysListed = 30;

// Needs an entry for each status but INBOX_ITEM, because ButtonFor looks the rest up with at(),
// which throws for a missing key.
const std::map<RowStatus, ButtonLook> buttons = {
    {GIFT_UNCLAIMED, {"CLAIM NOW!", "green", true}},
    {GIFT_CLAIMED, {"CLAIMED"}},
    {CASH_UNCLAIMED, {"CLAIM NOW!", "green", true}},
    {CASH_ATTN_REQUIRED, {"ATTENTION REQUIRED", "orange", true}},
    {CASH_CLAIM_REQUESTED, {"PROCESSING", "blue"}},
    {CASH_CLAIMED, {"PAID"}},
    {CASH_CONVERTED, {"CLAIMED"}},
    {CASH_DENIED, {"DENIED", "red"}},
    {READ, {"READ"}},
    {DISABLED, {}},
};

ButtonLook MessageButton(const InboxDataModel& message) {
    // A read message without an action has nothing left to do and gets no button; one with an
    // action keeps its button after reading.
    if (message.action.empty() && message.read) return {};
    const char* usualCaption = message.action.empty() ? "MARK AS READ" : "CLAIM NOW!";
    return {message.buttonText.empty() ? usualCaption : message.buttonText, "green", true};
}

} // namespace

bool IsListed(const ReceivedGiftDataModel& gift, DateTime now) {
    // Fractions of a day count: a gift exactly 30 days old is listed, one of 30 days and an hour
    // is not.
    return (now - DateTime::FromUnixMilliseconds(gift.dateReceived)).TotalDays() <= daysListed;
}

bool IsListed(const InboxDataModel& record, bool showsCash) {
    if (record.type == "CASH_PRIZE") return showsCash;
    return record.type == "OFFER" || record.type == "SURVEY" || record.type == "INBOX_ITEM";
}

std::optional<RowStatus> StatusOf(const InboxDataModel& record) {
    if (record.type != "CASH_PRIZE") return record.type == "INBOX_ITEM" ? INBOX_ITEM : DISABLED;
    // Without a status word, the claim date decides between paid and unclaimed.
    if (record.recordStatus.empty()) return record.claimedDate > 0 ? CASH_CLAIMED : CASH_UNCLAIMED;
    return ParseEnum<RowStatus>(record.recordStatus);
}

ButtonLook ButtonFor(RowStatus status, const InboxDataModel& record) {
    return status == INBOX_ITEM ? MessageButton(record) : buttons.at(status);
}

std::string MessageOf(const InboxDataModel& record) {
    // Of coins or dollars that cannot be read, or are below nothing, the message says nothing.
    const std::optional<int64_t> coins = record.cur3.Number();
    // An empty optional compares as less than 0, so it is dereferenced only when it holds a
    // number.
    const std::string received = coins >= 0 ? Tools::ConvertChips(*coins) + " " : "";
    if (record.type == "OFFER") return Format("You received {0}coins for completing one or more offers!", received);
    if (record.type == "SURVEY") return Format("You received {0}coins for completing one or more surveys!", received);
    if (record.type != "CASH_PRIZE") return record.messageText;

    const std::optional<int> dollars = record.cur1.Number();
    // The space travels with the amount, so 25 gives "You won a $25 CASH prize!" and an unreadable
    // amount "You won a CASH prize!".
    const std::string won = dollars >= 0 ? Format("${0} ", *dollars) : "";
    const auto status = StatusOf(record);
    if (status != CASH_DENIED && status != CASH_ATTN_REQUIRED) return Format("You won a {0}CASH prize!", won);
    return Format("You won a {0}CASH prize!\n<color=\"red\">{1}</color>", won, record.messageText);
}

} // namespace InboxRules
