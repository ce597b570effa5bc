/*
 * Holds a product's ids, price and labels, all as text.
 */
#pragma once

#include <string>

struct BriefcaseModel {
    std::string ProductId;
    std::string SortKey;
    std::string Price;
    std::string Currency;
    std::string Title;
    std::string Description;
};
