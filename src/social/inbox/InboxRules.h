#pragma once

#include "core/DateTime.h"
#include "social/inbox/InboxModels.h"

/// The cash words are the backend's own.
enum class RowStatus {
    GIFT_UNCLAIMED,
    GIFT_CLAIMED,
    CASH_UNCLAIMED,
    CASH_ATTN_REQUIRED,
    CASH_CLAIM_REQUESTED,
    CASH_CLAIMED,
    CASH_CONVERTED,
    CASH_DENIED,
    READ,
    INBOX_ITEM,
    DISABLED,
};

namespace InboxRules {

struct ButtonLook {
    /// Empty for no button.
    std::string caption;
    std::string colour = "gray";
    bool enabled = false;
};

bool IsListed(const ReceivedGiftDataModel& gift, DateTime now);
bool IsListed(const InboxDataModel& record, bool showsCash);

/// Nothing for a word that this version does not know.
std::optional<RowStatus> StatusOf(const InboxDataModel& record);
ButtonLook ButtonFor(RowStatus status, const InboxDataModel& record);
/// With the game's tags.
std::string MessageOf(const InboxDataModel& record);

} // namespace InboxRules
