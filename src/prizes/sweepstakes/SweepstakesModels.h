/*
 * Holds the plain records for a sweepstakes and for its winners, each naming the members that take
 * part in JSON conversion. The winner record extends the generic one, whose fields are listed
 * before its own. Sorting a sweepstakes into kinds goes by its short code, never by its title.
 */
#pragma once

#include "prizes/GenericRowModels.h"
#include "prizes/PrizeDataModel.h"

struct SweepstakesDataModel {
    std::string gameId;
    std::string shortCode;
    /// The entry period in Unix milliseconds. Its end is the drawing.
    int64_t subStartDate = 0;
    int64_t subEndDate = 0;
    std::string gameTitle;
    std::string gameDescription;
    /// The top prize first.
    std::vector<PrizeDataModel> prizeList;
    Count<int64_t> totalEntries;
    JSON_FIELDS(gameId, shortCode, subStartDate, subEndDate, gameTitle, gameDescription, prizeList, totalEntries)

    /// "WEEKLY" stands for "WEEKLY_SWEEP" too.
    bool IsOfKind(const std::string& kind) const { return shortCode == kind || shortCode == kind + "_SWEEP"; }
    // HOLIDAY and SPECIAL match with or without the suffix, while the other four must match
    // exactly: "SPECIAL_SWEEP" counts, "EASTER_SWEEP" does not.
    bool HasHolidayShortCode() const {
        return IsOfKind("HOLIDAY") || IsOfKind("SPECIAL") || shortCode == "NEW_YEARS" || shortCode == "VALENTINES" ||
               shortCode == "ST_PADDYS" || shortCode == "EASTER";
    }
};

struct SweepstakesWinnerVIPDataModel {
    VIPType metal = VIPType::BASE;
    JSON_FIELDS(metal)
};

struct SweepstakesWinnerDataModel : GenericWinnerDataModel {
    std::string gameId;
    std::string reportingShortCode;
    std::string gameTitle;
    std::string playerName;
    std::string playerLocation;
    std::string facebookPhoto;
    Amount<int> cur1;
    Amount<int> cur2;
    Amount<int64_t> cur3;
    Amount<int> cur4;
    // Empty when the winner has no VIP data, which differs from data that is present with the BASE
    // metal.
    std::optional<SweepstakesWinnerVIPDataModel> playerVip;
    JSON_FIELDS_AFTER(GenericWinnerDataModel, gameId, reportingShortCode, gameTitle, playerName, playerLocation,
                      facebookPhoto, cur1, cur2, cur3, cur4, playerVip)
};
