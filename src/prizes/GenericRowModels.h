#pragma once

#include "core/Model.h"

// The prize lobby merges several features' lists, and tells their rows apart by `type`. Times are Unix milliseconds.

struct GenericHistoryDataModel {
    std::string type;
    int64_t created = 0;
    JSON_FIELDS(type, created)
};

struct GenericWinnerDataModel {
    std::string type;
    int64_t dateWon = 0;
    JSON_FIELDS(type, dateWon)
};
