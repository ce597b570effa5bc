/*
 * Builds the rules screen from default texts kept here, which the remote settings can replace.
 * Open reads the display flags, pairs each section's node with its key and default bullets, and
 * then sets visibility, heading and bullets section by section. The flags both hide whole sections
 * and choose between wordings inside the rule functions. The position of a bullet or section is
 * also its number in the remote lookup, so their order matters.
 */
#include "prizes/HowToWinOverlay.h"

#include "core/Text.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"

namespace {

using Bullets = std::vector<std::string>;

// Each flag changes the wording of one bullet but not the count, so "No purchase necessary." is
// number 3 in every variant.
Bullets GeneralRules(bool hasCash, bool hasEveryWay) {
    return {hasCash ? "You must register with Brivana to claim cash prizes. Account is used for identity verification "
                      "when claiming prizes."
                    : "Account is used for identity verification when claiming prizes.",
            hasEveryWay ? "You can win cash 1 of 3 ways: via Giveaways, Instant Wins, and Leaderboards. Claim prizes "
                          "via your inbox."
                        : "Prizes are claimed through your inbox.",
            "No purchase necessary."};
}

Bullets GiveawayRules() {
    return {"Play any game to earn entries for Cash Giveaways, where you can win up to $10,000. We have Giveaway "
            "drawings daily.",
            "Increase your Entries Multiplier up to x10 by building a daily login streak. With a higher multiplier, "
            "you'll earn more chances to win cash prizes.",
            "At the conclusion of a drawing, Giveaway winners will be contacted through the in-game Inbox to claim "
            "their prize."};
}

Bullets SlotsRules() {
    return {"If you spin 5 Instant Win symbols on any slot machine, you win the denoted prize instantly. Players can "
            "win Golden Tickets, VIP, and cash prizes up to $100.",
            "If you get 3 Bonus symbols in a slot machine that features a mini-game, you earn the chance to play for "
            "big coin payouts, VIP, and cash prizes up to $100."};
}

// Both variants have four bullets. Without instant wins, points and standings are bullets 3 and 4;
// with them, the two are joined as bullet 4, which makes room for the Moneyball text.
Bullets BingoRules(bool hasInstantWin) {
    const std::string points =
        "Earn Tournament Points in live Bingo Tournaments by being among the first to call bingo.";
    const std::string standings = "Players with the most Tournament Points at the end of a tournament can win a share "
                                  "of $250 in cash prizes, as denoted in the Bingo Tournament payout table.";
    if (!hasInstantWin)
        return {"Earn Golden Tickets during gameplay to qualify for Showtime Bingo, where we give away up to $50 in "
                "prizes.",
                "To win cash, you must be one of the first players to call Bingo. Payouts are denoted at the beginning "
                "and end of each Live Bingo round.",
                points, standings};
    return {"There are 2 ways to win cash in Live Bingo: via Moneyballs, and by topping the Leaderboards in Showtime "
            "Bingo and Bingo Tournaments.",
            "When a Moneyball is called, the 1st Place Bingo for that round will win the prize denoted by the "
            "Moneyball. Players may win VIP or cash prizes up to $100.",
            "Earn Golden Tickets during gameplay to qualify for Showtime Bingo, where we give away $50 in total "
            "prizes. To win cash, you must be one of the first players to call Bingo. Payouts are denoted at the "
            "beginning and end of each Showtime Bingo round.",
            points + " " + standings};
}

Bullets TournamentRules(bool hasInstantWin) {
    const std::string prizes = "Players with the highest scores win prizes such as Golden Tickets, VIP, and real cash "
                               "up to $500, as denoted in the Slot Tournament's payout table.";
    const std::string again = "You may be able to enter a Slot Tournament multiple times to improve your top score.";
    // This refers the reader to the Slots section. Open lists that section earlier and shows it
    // under the same cash and instant win flags, so it is there whenever this text is visible.
    const std::string instantWins =
        "Slot Tournaments may also pay out Instant Win prizes similar to normal Slots games. Please refer to the Slots "
        "section above for details on how to win instantly via Instant Win and Bonus symbols.";
    // There are four bullets here too: with instant wins, the advice on entering again moves into
    // bullet 3 and leaves bullet 4 to the instant win text.
    return {"Play our Slot Tournaments and compete against other players to win coins, Golden Tickets, VIP, and real "
            "cash prize pools up to $500.",
            "To play, score as many points as possible with your credits, and submit your score upon completion.",
            hasInstantWin ? prizes + " " + again : prizes, hasInstantWin ? instantWins : again};
}

struct Section {
    Node node;
    /// Its name in the keys of the remote texts.
    std::string_view key;
    // The fallback for the heading, used by Heading in its remote lookup.
    const char* heading;
    bool isShown;
    // The fallback texts. Their count also limits how many bullets are read, so a remote text
    // numbered beyond it is not looked up.
    Bullets defaults;
};

// Number 0 is the title of the whole screen, and the sections count from 1. Capitals are applied
// after the lookup, so a remote heading gets them as well.
std::string Heading(int number, bool hasCash, const char* fallback) {
    return Text::ToUpper(RemoteSettings::HowToWinBulletText("header", number, hasCash, fallback));
}

Bullets ReadBullets(const Section& section, bool hasCash) {
    Bullets bullets;
    // Numbers start at 1 while the defaults are indexed from 0, so bullet 3 falls back to
    // defaults[2]. Only bullets of "general" can be turned off singly. A skipped bullet does not
    // renumber the rest: with 2 disabled, the list holds the texts of 1 and 3.
    for (int number = 1; number <= std::ssize(section.defaults); ++number)
        if (section.key != "general" || RemoteSettings::HowToWinBulletEnabled(section.key, number))
            bullets.push_back(
                RemoteSettings::HowToWinBulletText(section.key, number, hasCash, section.defaults[number - 1]));
    return bullets;
}

} // namespace

void HowToWinOverlay::Open() {
    const bool cash = RemoteSettings::ShouldDisplayCash();
    const bool sweepstakes = RemoteSettings::ShouldDisplaySweepstakes();
    const bool instantWin = RemoteSettings::ShouldDisplayInstantWin();
    // The order fixes the heading numbers, from 1 for the general rules to 5 for slot tournaments.
    // A section inserted in between would shift the remote headings of those after it.
    const Section sections[] = {
        {generalReference, "general", "General Rules", true, GeneralRules(cash, cash && sweepstakes && instantWin)},
        {sweepstakesReference, "sweeps", "Giveaways", cash && sweepstakes, GiveawayRules()},
        {slotsReference, "slots", "Slots", cash && instantWin, SlotsRules()},
        {bingoReference, "bingo", "Bingo", cash && RemoteSettings::ShouldDisplayBingo(), BingoRules(instantWin)},
        {tournamentsReference, "tournaments", "Slot Tournaments", cash && RemoteSettings::ShouldDisplayTournaments(),
         TournamentRules(instantWin)},
    };

    headerText.SetText(Heading(0, cash, cash ? "How To Win Cash" : "How To Win"));
    // The number advances for hidden sections too, so a heading keeps its number whatever the
    // flags say: Bingo is 4 even when Giveaways and Slots are hidden.
    for (int number = 1; const Section& section : sections) {
        section.node.SetActive(section.isShown);
        section.node.Set("heading", Heading(number++, cash, section.heading));
        section.node.Set("bullets", ReadBullets(section, cash));
    }
    BaseOverlay::Open();
    EventManager::Instance()->Record_Player_OpenHowToWinCash();
}

void HowToWinOverlay::Close() {
    // A further tap while the screen is closing is ignored, so the sound and the event are not
    // repeated.
    if (IsClosing()) return;
    AudioManager::PlayDefaultTapSound();
    BaseOverlay::Close();
    EventManager::Instance()->Record_Player_CloseHowToWinCash();
}
