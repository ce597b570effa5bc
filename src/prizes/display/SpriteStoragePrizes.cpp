/*
 * Supplies the part of SpriteStorage that deals with prizes and placings. GetCurrencySprite maps a
 * code to an icon, and GetPrizeText uses it to sum up a whole list in one icon and a short text,
 * trying cash, then items, then the remaining currencies. GetRankString is independent of both and
 * gives a placing its suffix and colour.
 */
#include "core/Format.h"
#include "prizes/PrizeDataModel.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Tools.h"

namespace {

/// The index comes from the server.
Sprite AtOrFirst(const std::vector<Sprite>& icons, int index) {
    // An index of -1 or one past the end gives the first icon, so the list must hold at least one.
    return icons[index >= 0 && index < std::ssize(icons) ? index : 0];
}

/// Read only of a list that can be read whole.
std::pair<int, int> Length(const Cur10DataModel& pass) {
    // Pairs compare by days first and by hours only when the days are equal: 2 days and 0 hours
    // beat 1 day and 30 hours. In LongestPass a tie keeps the earlier pass.
    return {pass.days.Number().value_or(0), pass.hours.Number().value_or(0)};
}

std::optional<Cur10DataModel> LongestPass(std::span<const Cur10DataModel> items, VIPType metal) {
    std::optional<Cur10DataModel> longest;
    for (const Cur10DataModel& item : items)
        if (item.type == "VIP" && item.metal == EnumName(metal) && (!longest || Length(item) > Length(*longest)))
            longest = item;
    return longest;
}

SpriteStorage::PrizeText Unknown(const SpriteStorage& icons) {
    return {"???", icons.GetCurrencySprite("cur3")};
}

SpriteStorage::PrizeText BestItem(const SpriteStorage& icons, std::span<const Cur10DataModel> items) {
    const auto holds = [items](std::string_view type) {
        return std::ranges::count(items, type, &Cur10DataModel::type);
    };
    if (holds("BINGO_S_CARD")) return {"Showtime\nCard", icons.GetCurrencySprite("cur10_BINGO_S_CARD")};
    if (holds("BINGO_P_CARD")) return {"Golden\nTicket", icons.GetCurrencySprite("cur10_BINGO_P_CARD")};
    // Metal outranks length: a gold pass of 1 day is named before a silver one of 30 days.
    for (const VIPType metal : {VIPType::GOLD, VIPType::SILVER, VIPType::BRONZE, VIPType::BASE})
        if (const auto pass = LongestPass(items, metal))
            return {pass->GetDaysOrHoursDisplayString(), icons.GetCurrencySprite("cur10_VIP", pass->GetMetalInt())};
    return Unknown(icons);
}

} // namespace

Sprite SpriteStorage::GetCurrencySprite(const std::string& type, int extraIndex) const {
    if (type == "cur1") return m_prizeIcons[0];
    if (type == "cur2") return m_prizeIcons[1];
    if (type == "cur4") return m_prizeIcons[3];
    if (type == "cur5") return m_prizeIcons[4];
    if (type == "XP") return m_prizeXPIcon;
    if (type == "cur10_VIP") return AtOrFirst(m_prizeVIPIcons, extraIndex);
    if (type == "cur10_BOOSTER") return AtOrFirst(m_prizeBoosterIcons, extraIndex);
    if (type == "cur10_BRIEFCASE") return AtOrFirst(m_prizeBriefcaseIcons, extraIndex);
    if (type == "cur10_FREE_SPIN") return m_prizeFreeSpinIcon;
    if (type == "cur10_BINGO_S_CARD") return m_prizeBingoTicketIcon[0];
    if (type == "cur10_BINGO_P_CARD") return m_prizeBingoTicketIcon[1];
    if (type == "FURNITURE" || type == "COLLECTIBLE") return m_prizeGiftIcon;
    // This is the icon of cur3, which has no test of its own, and so also the icon for a code not
    // listed above.
    return m_prizeIcons[2];
}

SpriteStorage::PrizeText SpriteStorage::GetPrizeText(const std::vector<PrizeDataModel>& prizes) const {
    using Prize = PrizeDataModel;
    using PrizeExtensions::Largest;
    // A list that cannot be read whole names none of its prizes: the one that cannot be read may be the largest.
    if (!PrizeExtensions::Readable(prizes)) return Unknown(*this);
    // Turns a zero or absent figure into an empty optional, so that the tests below pass on to the
    // next currency.
    const auto positive = [](const auto& figure) {
        return figure.Number().value_or(0) > 0 ? figure.Number() : std::nullopt;
    };
    if (const auto cash = positive(Largest(prizes, &Prize::cur1)))
        return {"$" + Grouped(*cash), GetCurrencySprite("cur1")};
    // Once a prize carries cur10, the answer comes from its items, even if that is the unknown
    // text; the currencies below are not tried.
    if (std::ranges::any_of(prizes, [](const Prize& prize) { return prize.cur10.has_value(); }))
        return BestItem(*this, PrizeExtensions::AsOne(prizes).Items());
    if (const auto entries = positive(Largest(prizes, &Prize::cur2)))
        return {ToText(*entries), GetCurrencySprite("cur2")};
    if (const auto coins = positive(Largest(prizes, &Prize::cur3)))
        return {Tools::ConvertChips(*coins), GetCurrencySprite("cur3")};
    if (const auto diamonds = positive(Largest(prizes, &Prize::cur4)))
        return {ToText(*diamonds), GetCurrencySprite("cur4")};
    if (const auto points = positive(Largest(prizes, &Prize::cur5)))
        return {ToText(*points), GetCurrencySprite("cur5")};
    return Unknown(*this);
}

SpriteStorage::RankText SpriteStorage::GetRankString(int rank) {
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    constexpr const char* podium[] = {"#FFD800FF", "#A0CBE2FF", "#B4693BFF"};
    const int lastDigit = rank % 10;
    // The tens digit rules out the teens: 21 gives 21st and 103 gives 103rd, but 12 and 111 give
    // 12th and 111th. Other last digits take the suffix at index 0.
    const bool hasOwnSuffix = lastDigit >= 1 && lastDigit <= 3 && rank % 100 / 10 != 1;
    const bool isOnPodium = rank >= 1 && rank <= 3;
    return {Format("{0}{1}", rank, suffixes[hasOwnSuffix ? lastDigit : 0]),
            isOnPodium ? Color::Parse(podium[rank - 1]).value_or(Color::White()) : Color::White()};
}
