#pragma once

#include "sandbox/Area.h"

namespace sandbox::tournaments {

struct Cost {
    int64_t cur3 = 0;
    int cur4 = 0;
    int rewardedVideo = 0;
    int pCard = 0;
    JSON_FIELDS(cur3, cur4, rewardedVideo, pCard)

    /// Ads are watched in the app, and need no buy-in.
    bool NeedsBuyIn() const { return cur3 > 0 || cur4 > 0 || pCard > 0; }
};

/// A tournament that comes round again and again.
struct Series {
    std::string name;
    std::string title;
    std::string shortCode;
    std::string theme;
    int minutes = 0;
    /// Between its end and its next start.
    int restMinutes = 0;
    int offsetMinutes = 0;
    Cost cost;
    /// Negative for no limit.
    int mostEntries = -1;
    Tier tier = Tier::standard;
    /// Added to the first prize.
    double dollarsPerMinute = 0;
    std::vector<Prize> prizes;
};

/// One run of a series. All of it follows from the clock, so nothing is stored.
struct Tournament {
    const Series* series;
    int64_t number;

    /// By its id, with or without the game's part.
    static std::optional<Tournament> Find(std::string_view id);
    /// Of each series, the one that is running or else the next.
    static std::vector<Tournament> Listed(int64_t now);

    /// In five parts.
    std::string Id() const;
    /// With a sixth, as the machine knows it.
    std::string GameId() const;
    int64_t Start() const;
    int64_t End() const;
    bool IsRunning(int64_t now) const { return now >= Start() && now < End(); }
    /// From 0 to 1.
    double Progress(int64_t now) const;

    std::vector<Prize> TopPrizes(int64_t now) const;
    /// For those whom the top prizes miss, by their share of the field.
    static std::vector<Prize> Consolations();
    std::optional<Prize> PrizeFor(int rank, int players) const;
};

} // namespace sandbox::tournaments
