#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Time.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/SlotsSession.h"
#include "slots/view/collect/CumulativeOverlay.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentLobby.h"

#include <functional>
#include <set>

namespace {

using testing::IsEmpty;

constexpr int64_t pastAnyBalance = 9'000'000'000'000'000'000;

/// A reply that a spin meets, with an amount that cannot be read or cannot be true, and what must not show of it.
struct Row {
    const char* name;
    /// Played for a tournament's credits, else for coins.
    bool inTournament;
    /// What the player does in the machine before the spoilt reply.
    std::function<void(Pilot&)> before = {};
    Theme theme;
    /// Part of the call whose reply is spoilt: the machine's, or the spin's.
    const char* route;
    Json set;
    /// More members to change, from the coins held and the total bet as the spin is tapped.
    std::function<Json(uint64_t held, uint64_t bet)> setAtTheTap = {};
    /// As the sandbox's "spin" takes it.
    Json spin;
    /// Texts that must never show, from the spin's start until its lines have cycled.
    std::vector<std::string> unseen;
    /// The part of the machine that must show nothing, neither an amount nor 0, once the spin has ended.
    const char* blank = nullptr;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const Row rows[] = {
    {.name = "TournamentBalanceOfAnotherType",
     .inTournament = true,
     .route = "GET slots?",
     .set = {{"/tournamentData/balanceCur3", "lots"}},
     .spin = "lose",
     .unseen = {"lots", "You're out of credits!", "Round Complete"}},
    // The round's only bet leaves no credits here, but the win leaves some at the backend.
    {.name = "TournamentSpinBalanceOfAnotherType",
     .inTournament = true,
     .before =
         [](Pilot& pilot) {
             pilot.Stage({{"sandbox", {{"tournamentCredits", 100'000}}}});
             SlotsPlay::Spin(pilot, "lose");
             SlotsPlay::Finish(pilot);
         },
     .route = "POST slots/",
     .set = {{"/data/coins", "lots"}},
     .spin = "lines",
     .unseen = {"lots", "You're out of credits!", "Round Complete"}},
    {.name = "WinOfAnotherType",
     .theme = Theme::SushiRoll,
     .route = "POST slots/",
     .set = {{"/data/winAmount", "lots"}},
     .spin = "lines",
     .unseen = {"lots", "Pays "},
     .blank = "SlotsHUD.m_totalWinLabel"},
    {.name = "WinPastTheBalanceItEndsOn",
     .theme = Theme::SushiRoll,
     .route = "POST slots/",
     .set = {{"/data/winAmount", pastAnyBalance}},
     .spin = "bigWin",
     .unseen = {Grouped(pastAnyBalance), Tools::ConvertChips(static_cast<uint64_t>(pastAnyBalance)), "Pays ",
                "BigWinOverlay"},
     .blank = "SlotsHUD.m_totalWinLabel"},
    // Another device spent most of the coins: what the wallet shows early of the win never passes the balance.
    {.name = "WinAboveTheBalanceItEndsOn",
     .theme = Theme::SushiRoll,
     .route = "POST slots/",
     .set = {{"/data/winAmount", 500}, {"/data/coins", 500}},
     .spin = "lines"},
    // Another device spent part of the win: the balance lies above what the wallet held before the bet and below that
    // with the win. The win stays short of a big win, whose popup waits for a tap, and a wild keeps the lines on show
    // for as long as the top bar takes to count.
    {.name = "WinPartlyAboveTheBalanceItEndsOn",
     .theme = Theme::SushiRoll,
     .route = "POST slots/",
     .setAtTheTap = [](uint64_t held,
                       uint64_t bet) { return Json{{"/data/winAmount", 9 * bet}, {"/data/coins", held + 1000}}; },
     .spin = {{"window",
               {{"Apple", "Q", "J"},
                {"Apple", "Wild", "Star"},
                {"Apple", "Q", "Diamond"},
                {"Star", "Q", "A"},
                {"Q", "Seven", "J"}}}}},
    {.name = "CumulativeRewardOfAnotherType",
     .theme = Theme::PirateQuest,
     .route = "POST slots/",
     .set = {{"/data/cumulativeData/cumulativeReward", "lots"}},
     .spin = "lose",
     .unseen = {"lots"},
     .blank = "CumulativeOverlay.m_rewardText"},
};

class UnreadableSpinJourney : public AppTest, public testing::WithParamInterface<Row> {
protected:
    UnreadableSpinJourney() : AppTest({.player = "veteran"}) {}

    const Row& Case() const { return GetParam(); }

    void Spoil() {
        Json set = Case().set;
        if (Case().setAtTheTap) set.update(Case().setAtTheTap(Held().value(), SlotsHUD::Instance()->TotalBet()));
        pilot.Stage({{"sandbox", {{"fault", {{"route", Case().route}, {"set", set}, {"applied", true}}}}}});
    }

    void EnterTournament() {
        pilot.Tap("TOURNAMENTS");
        pilot.Until("the cards",
                    [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
        pilot.UntilGone("LoadingOverlay");
        SlotsPlay::EnterTournamentByTaps(pilot);
    }

    /// The coins or credits that the spin is played for; none while they are not known.
    std::optional<uint64_t> Held() const {
        if (Case().inTournament) return SlotsSession::TournamentPanel()->Credits();
        return PlayerDataManager::Instance()->Coins();
    }

    /// The coins or credits that the top bar shows; none while it shows no number.
    static std::optional<uint64_t> TopBarShows() {
        return Text::Parse<uint64_t>(Text::Replace(TopBarHUD::Instance()->m_coinsText.Text(), ",", ""));
    }

    static std::string TextOf(const std::string& control) {
        const auto dot = control.find('.');
        const std::string screen = control.substr(0, dot);
        const Node root =
            screen == "SlotsHUD" ? SlotsHUD::Instance()->GetNode() : CumulativeOverlay::Exist()->GetNode();
        return Label(root.Get<Node>(control.substr(dot + 1))).Text();
    }

    /// Runs until `done`, noting each frame what shows that must not, and once the reply has come, the most that the
    /// wallet holds and the top bar shows.
    void Watch(const std::string& description, const std::function<bool()>& done) {
        pilot.Until(description, [&] {
            for (const std::string& unseen : Case().unseen)
                if (pilot.Sees(unseen)) seen.insert(unseen);
            if (pilot.Backend().Sent("POST slots/").size() > spinsBefore) {
                if (!heldAtTheReply) heldAtTheReply = Held().value_or(0);
                if (const auto held = Held()) mostHeld = std::max(mostHeld, *held);
                if (const auto shown = TopBarShows()) mostShown = std::max(mostShown, *shown);
            }
            return done();
        });
    }

    std::set<std::string> seen;
    uint64_t mostHeld = 0;
    /// What the wallet held as the reply came, the bet taken.
    std::optional<uint64_t> heldAtTheReply;
    uint64_t mostShown = 0;
    size_t spinsBefore = 0;
};

// Nothing of an amount that a spin's replies carry but that cannot be read shows, nor a 0 in its place; the wallet
// ends as the spin's reply sets it, and a tournament plays on.
TEST_P(UnreadableSpinJourney, ShowsNothingOfItAndEndsOnTheReplysBalance) {
    pilot.LaunchAndLoad();
    const bool machineReplySpoilt = std::string_view(Case().route).starts_with("GET");
    if (machineReplySpoilt) Spoil();
    if (Case().inTournament) {
        EnterTournament();
        if (machineReplySpoilt) EXPECT_EQ(TopBarShows(), std::nullopt) << "credits that are not known show a number";
    } else {
        SlotsPlay::Enter(pilot, Case().theme);
    }
    if (Case().before) {
        Case().before(pilot);
        pilot.Until("the top bar has counted to the balance", [this] { return TopBarShows() == Held(); });
    }
    if (!machineReplySpoilt) Spoil();
    spinsBefore = pilot.Backend().Sent("POST slots/").size();
    const std::optional<uint64_t> heldAtTheTap = Held();

    SlotsPlay::TapSpin(pilot, Case().spin);
    Watch("the spin has ended", [] { return !SlotsGameController::Instance()->IsSpinning(); });
    const double cycledAt = Time::Elapsed() + 3;
    Watch("its lines have cycled", [cycledAt] { return Time::HasReached(Time::Elapsed(), cycledAt); });

    EXPECT_THAT(seen, IsEmpty());
    if (Case().blank) EXPECT_EQ(TextOf(Case().blank), "");
    std::vector<sandbox::Exchange> spins = pilot.Backend().Sent("POST slots/");
    ASSERT_EQ(spins.size(), spinsBefore + 1) << "the spin was played";
    if (!spins.back().reply["data"]["coins"].is_number_unsigned()) {
        // The reply set no credits: the next spin is the backend's to judge, and its reply sets them.
        EXPECT_EQ(Held(), std::nullopt);
        EXPECT_EQ(TopBarShows(), std::nullopt) << "credits that are not known show a number";
        SlotsPlay::TapSpin(pilot, "lose");
        SlotsPlay::Finish(pilot);
        spins = pilot.Backend().Sent("POST slots/");
        ASSERT_EQ(spins.size(), spinsBefore + 2) << "the round plays on";
    }
    const auto balance = spins.back().reply["data"]["coins"].get<uint64_t>();
    EXPECT_LE(mostHeld, std::max(balance, heldAtTheReply.value_or(0)))
        << "the wallet counted past the balance that the reply sets";
    // It counts down from the balance before the bet, or up to the reply's; anything else is another counter's.
    EXPECT_LE(mostShown, std::max(balance, heldAtTheTap.value_or(0))) << "the top bar showed a balance of no spin";
    EXPECT_EQ(Held(), balance);
    EXPECT_EQ(TopBarShows(), balance);
    if (Case().inTournament) EXPECT_TRUE(pilot.Sees("TournamentHUD")) << "the round plays on";
}

INSTANTIATE_TEST_SUITE_P(EachSpoiltAmount, UnreadableSpinJourney, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
