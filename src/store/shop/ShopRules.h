#pragma once

#include "core/TimeSpan.h"

#include <string>

class IAPManager;
struct IAPContentDataDataModel;

namespace ShopRules {

/// The tab to open when that one is asked for: another, if it is hidden or none is named.
std::string ResolveTab(std::string tab, const IAPManager& store);
/// "7 DAYS", "36 HOURS"; nothing where either figure cannot be read.
std::string DurationText(const IAPContentDataDataModel& data);
/// "3 DAYS LEFT", "5:07 LEFT", or nothing once it has run out.
std::string BoosterTimeText(TimeSpan left);
std::string VIPTimeText(TimeSpan left);

} // namespace ShopRules
