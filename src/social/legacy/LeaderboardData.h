#pragma once

#include <string>

/// One entry of a legacy leaderboard.
struct LeaderboardData {
    LeaderboardData(int p_rank, std::string p_url, std::string p_name, std::string p_value)
        : Rank(p_rank), URL(std::move(p_url)), Name(std::move(p_name)), Value(std::move(p_value)) {}

    /// Its place in the backend's list, skipped entries included.
    int Rank;
    std::string URL;
    std::string Name;
    /// Already grouped.
    std::string Value;
};
