/*
 * Shortens a comma-grouped amount, using its commas to choose the suffix.
 */
#include "shell/support/ShortAmount.h"

#include "core/Text.h"

std::string ShortAmount(const std::string& grouped, size_t decimals, const AmountSuffixes& suffixes) {
    const auto groups = Text::Split(grouped, ",");
    const size_t commas = groups.size() - 1;
    // "1,234,567" has two commas and takes the second suffix.
    const char* suffix = commas >= 1 && commas <= suffixes.size() ? suffixes[commas - 1] : nullptr;
    if (!suffix) return grouped;

    std::string fraction = groups[1].substr(0, decimals);
    // When all are zeros, npos + 1 is 0 and the whole fraction goes.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return groups[0] + (fraction.empty() ? "" : "." + fraction) + suffix;
}
