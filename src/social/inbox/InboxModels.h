#pragma once

#include "backend/models/BaseModels.h"
#include "prizes/PrizeDataModel.h"

// Times are Unix milliseconds.

struct ReceivedGiftDataModel {
    std::string id;
    /// The kind of gift.
    std::string giftId;
    /// The sender's player id.
    std::string from;
    int64_t dateReceived = 0;
    /// "claimed" or "unclaimed".
    std::string claimStatus;
    /// Written by another player.
    std::string message;
    JSON_FIELDS(id, giftId, from, dateReceived, claimStatus, message)
};

/// What may be taken in place of a cash prize.
struct CashPrizeConvertDataModel {
    /// Coins.
    Amount<int64_t> cur3;
    std::optional<Cur10DataModel> vip;
    /// Golden tickets.
    Amount<int> cur7;
    JSON_FIELDS(cur3, vip, cur7)
};

struct InboxDataModel {
    /// "CASH_PRIZE", "OFFER", "SURVEY" or "INBOX_ITEM", which is a message.
    std::string type;
    int64_t created = 0;
    std::string inboxItemId;
    /// A message's text, or what is wrong with a cash claim.
    std::string messageText;
    /// The coins of an offer or a survey.
    Amount<int64_t> cur3;

    // Cash prizes.
    std::string prizeId;
    /// Whole dollars.
    Amount<int> cur1;
    CashPrizeConvertDataModel conversionInfo;
    std::string recordStatus;
    int64_t claimedDate = 0;

    // Messages.
    bool read = false;
    std::string buttonText;
    std::string action;
    std::string arg1;
    std::string arg2;
    bool returnToHome = false;

    JSON_FIELDS(type, created, inboxItemId, messageText, cur3, prizeId, cur1, conversionInfo, recordStatus, claimedDate,
                read, buttonText, action, arg1, arg2, returnToHome)
};

namespace AWSResponseModels {

struct ReceivedGiftsResponseModel : BaseResponseModel {
    std::vector<ReceivedGiftDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct InboxResponseModel : BaseResponseModel {
    std::vector<InboxDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct GiftClaimDataModel {
    /// Coins.
    Amount<int64_t> cur3;
    /// Diamonds.
    Amount<int> cur4;
    JSON_FIELDS(cur3, cur4)
};

struct GiftClaimResponseModel : BaseResponseModel {
    GiftClaimDataModel giftData;
    JSON_FIELDS_AFTER(BaseResponseModel, giftData)
};

struct BatchGiftDataItem : GiftClaimDataModel {
    /// The sender.
    std::string playerId;
    JSON_FIELDS_AFTER(GiftClaimDataModel, playerId)
};

struct BatchGiftClaimResponseModel : BaseResponseModel {
    std::vector<BatchGiftDataItem> giftData;
    JSON_FIELDS_AFTER(BaseResponseModel, giftData)
};

} // namespace AWSResponseModels
