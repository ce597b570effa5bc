#include "core/Format.h"
#include "meta/home/DesignHomeOverlay.h"
#include "player/levels/LevelUpOverlay.h"
#include "player/settings/SettingsOverlay.h"
#include "sandbox/players/Levels.h"
#include "slots/view/hud/SlotsHUD.h"
#include "slots/view/paytable/SlotsPaytable.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

/// One dialog or panel, as a player opens it.
struct Dialog {
    const char* name;
    std::function<void(Pilot&)> open;
    std::function<bool(Pilot&)> shows;
    /// The classes that go with it, or none for a panel inside another screen.
    std::vector<std::string> screens;
    /// A question, or a dialog with no way out but its answer: the key leaves it be.
    bool stays = false;
    std::string staging;
};

void PrintTo(const Dialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

std::function<bool(Pilot&)> Screen(const char* name) {
    return [name](Pilot& pilot) { return pilot.Sees(name); };
}

template <class Owner>
std::function<bool(Pilot&)> Panel(const char* field) {
    return [field](Pilot&) {
        return Owner::IsShown() && Owner::Exist()->GetNode().template Get<Node>(field).ActiveInHierarchy();
    };
}

std::function<void(Pilot&)> Taps(std::vector<std::string> targets) {
    return [targets](Pilot& pilot) {
        for (const std::string& target : targets)
            pilot.Tap(target);
    };
}

/// Opens a screen, then taps through it.
std::function<void(Pilot&)> After(void (*open)(Pilot&), std::vector<std::string> targets) {
    return [open, taps = Taps(std::move(targets))](Pilot& pilot) {
        open(pilot);
        taps(pilot);
    };
}

void Home(Pilot& pilot) {
    pilot.Tap("TopBarHUD.designHomeButton");
    pilot.Until("DECORATE");
    pilot.UntilGone("LoadingIndicatorOverlay");
}

void Machine(Pilot& pilot) {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
}

void TournamentRound(Pilot& pilot) {
    pilot.Tap("TOURNAMENTS");
    SlotsPlay::EnterTournamentByTaps(pilot);
}

/// The bonus coins, claimed on a tab other than the main one, ask whether to double them.
void BonusCoinsOnTheSlotsTab(Pilot& pilot) {
    pilot.Tap("MainLobbyOverlay.slotsButton");
    pilot.Tap("TopBarHUD.m_freeCoinsButton");
}

/// The first full bank of a session asks afterwards whether to double it; the next one offers it at once.
constexpr auto fullPiggyBank = R"({"sandbox": {"piggyBank": {"percent": 100}},
    "marketing": {"settings": {"PiggyBankAutoOpen": false, "PiggyBankUseRewarded": false}}})";

void FullPiggyBank(Pilot& pilot) {
    Machine(pilot);
    pilot.Tap("Piggy bank");
    pilot.Until("No Thanks");
}

/// The next spin leaves the level, and the level-up asks whether to double its reward.
const std::string lastSpinOfTheLevel =
    fmt::format(R"({{"sandbox": {{"player": {{"level": 6, "exp": {}}}}}}})", sandbox::ExperienceToLeave(6) - 1);

/// A spin whose jackpot pays cash, revealed.
void CashJackpot(Pilot& pilot) {
    Machine(pilot);
    SlotsPlay::TapSpin(pilot, {{"kind", "jackpot"}, {"jackpot", "CASH"}});
}

/// Its reveal over, the prompt that claims it.
void CashClaim(Pilot& pilot) {
    CashJackpot(pilot);
    pilot.UntilGone("CashPrizeRevealOverlay");
}

void Settings(Pilot& pilot) {
    pilot.Tap("TopBarHUD.m_settingsButton");
    pilot.Until("SettingsOverlay");
}

void Shop(Pilot& pilot) {
    pilot.Tap("TopBarHUD.shopButton");
    pilot.Until("ShopOverlay");
}

const Dialog dialogs[] = {
    // Over the lobby.
    {"Settings", Settings, Screen("SettingsOverlay"), {"SettingsOverlay"}},
    {"Credits", After(Settings, {"CREDITS"}), Panel<SettingsOverlay>("creditsPopup")},
    {"Languages", After(Settings, {"SettingsOverlay.languageButton"}), Screen("LanguageOverlay"), {"LanguageOverlay"}},
    // A notice of the help desk, with only DONE.
    {"HelpCentre", After(Settings, {"HELP"}), Screen("Help centre"), {"SimulatedSheet"}},
    {"DeletionQuestion",
     After(Settings, {"DELETE ACCOUNT"}),
     Screen("PromptQuestionOverlay"),
     {},
     true,
     R"({"marketing": {"settings": {"AllowAccountDelete": true}}})"},
    {"Shop", Shop, Screen("ShopOverlay"), {"ShopOverlay"}},
    {"BriefcaseOffer",
     After(Shop, {"ShopOverlay.m_briefCaseToggle", "50 DIAMONDS"}),
     Screen("GachaConfirmOverlay"),
     {"GachaConfirmOverlay"}},
    {"StoreSheet",
     After(Shop, {"ShopOverlay.m_defaultToggle", "ShopOverlay.coinIAP[1]"}),
     // The purchase's wait ends with it.
     Screen("SimulatedSheet"),
     {"SimulatedSheet", "LoadingIndicatorOverlay"}},
    {"Inbox", Taps({"TopBarHUD.giftsButton"}), Screen("InboxOverlay"), {"InboxOverlay"}},
    {"News", Taps({"TopBarHUD.newsButton"}), Screen("NewsFeedOverlay"), {"NewsFeedOverlay"}},
    {"Collections", Taps({"TopBarHUD.collectionsButton"}), Screen("CollectionOverlay"), {"CollectionOverlay"}},
    {"HowToWin", Taps({"TopBarHUD.howToWinButton"}), Screen("HowToWinOverlay"), {"HowToWinOverlay"}},
    {"Avatars", Taps({"TopBarHUD.avatarButton"}), Screen("AvatarOverlay"), {"AvatarOverlay"}},
    {"AvatarPurchase",
     [](Pilot& pilot) {
         Taps({"TopBarHUD.avatarButton", "CUTE", "Next", "Next"})(pilot);
         pilot.Wait(1);
         pilot.Tap("250K Chips");
     },
     Screen("ConfirmAvatar"),
     {"ConfirmAvatar"}},
    {"GiftsReward", Taps({"TopBarHUD.giftsButton", "CLAIM GIFTS"}), Screen("YOUR REWARD:"), {}, true},
    {"BonusCoinsQuestion", BonusCoinsOnTheSlotsTab, Screen("PromptQuestionOverlay"), {}, true},
    {"LevelPrompt",
     Taps({"TopBarHUD.designHomeButton"}),
     Screen("LEVEL REQUIREMENT"),
     {"PromptOverlay"},
     false,
     R"({"sandbox": {"player": {"level": 2}}})"},
    {"DailyWheel", [](Pilot&) {}, Screen("FreeSpinOverlay"), {}, true, R"({"sandbox": {"dailyWheel": {"due": true}}})"},
    {"MachineChoice",
     Taps({"MainLobbyOverlay.slotsButton", Theme(Theme::SushiRoll).DisplayName()}),
     Screen("MachineSelectionOverlay"),
     {"MachineSelectionOverlay"}},
    {"EntryQuestion", Taps({"TOURNAMENTS", "TournamentItem[1].joinButton"}), Screen("enter this tournament"), {}, true},
    // In the design home.
    {"ShareSheet", After(Home, {"SHARE"}), Screen("ShareRoomOverlay"), {"ShareRoomOverlay"}},
    {"HomeGuide", After(Home, {"FURNITURE"}), Panel<DesignHomeOverlay>("furnitureInfo")},
    // Over a game.
    {"Paytable", After(Machine, {"SlotsHUD.paytableButton"}),
     [](Pilot&) { return SlotsHUD::IsShown() && SlotsHUD::Exist()->Paytable().ActiveInHierarchy(); }},
    {"PiggyBank", After(Machine, {"SlotsHUD.piggyBankButton"}),
     [](Pilot&) {
         return SlotsHUD::IsShown() && SlotsHUD::Exist()->Paytable().ActiveInHierarchy() &&
                SlotsHUD::Exist()->Paytable().Get<int>("page") == SlotsPaytable::PiggyBank;
     }},
    {"FullPiggyBank", FullPiggyBank, Screen("PromptQuestionOverlay"), {}, true, fullPiggyBank},
    {"DoubledPiggyBank",
     [](Pilot& pilot) {
         FullPiggyBank(pilot);
         pilot.Tap("No Thanks");
         pilot.Stage(R"({"sandbox": {"piggyBank": {"percent": 100}}})");
         SlotsPlay::TapSpin(pilot, "lose");
         SlotsPlay::Finish(pilot);
         pilot.Tap("Piggy bank");
     },
     Screen("DOUBLE IT!"),
     {"ResultOverlay"},
     false,
     fullPiggyBank},
    {"LevelUpQuestion",
     [](Pilot& pilot) {
         Machine(pilot);
         SlotsPlay::TapSpin(pilot, "lose");
         pilot.Until("Watch Ad");
     },
     // The level-up stays listed while it vanishes, and a closed one no longer takes a tap.
     [](Pilot& pilot) {
         return pilot.Sees("PromptQuestionOverlay") && LevelUpOverlay::IsShown() &&
                LevelUpOverlay::Exist()->CanvasGroup().Interactable();
     },
     {},
     true,
     lastSpinOfTheLevel},
    {"BackMenu", After(Machine, {"TopBarHUD.menuButton"}), Screen("BackMenu"), {"BackMenu"}},
    {"BigWin",
     [](Pilot& pilot) {
         Machine(pilot);
         SlotsPlay::TapSpin(pilot, "bigWin");
         pilot.Until("BigWinOverlay");
         pilot.TryTap("No Thanks");
     },
     Screen("BigWinOverlay"),
     {"BigWinOverlay"}},
    {"CashReveal", CashJackpot, Screen("CashPrizeRevealOverlay"), {}, true},
    {"CashClaim", CashClaim, Screen("ClaimCashPromptOverlay"), {}, true},
    {"CashClaimWithClose",
     CashClaim,
     Screen("ClaimCashPromptOverlay"),
     {"ClaimCashPromptOverlay"},
     false,
     // Below the level that asks for a rating after the win.
     R"({"marketing": {"settings": {"CashClaimDisplayClose": true}}, "sandbox": {"player": {"level": 5}}})"},
    {"TournamentInfo", After(TournamentRound, {"TournamentHUD.infoBtn"}),
     [](Pilot&) {
         const auto hud = SlotsHUD::Exist();
         return hud && hud->Tournament_HUD().Get<Node>("rightPanel").Get<bool>("open");
     }},
    {"BingoRules",
     [](Pilot& pilot) {
         BingoPlay::Enter(pilot, 1);
         pilot.Tap("BingoController.m_infoBtn");
     },
     Screen("HOW TO PLAY"),
     {"InfoTable"}},
    {"LeavingBingo",
     [](Pilot& pilot) {
         BingoPlay::Enter(pilot, 1);
         pilot.Until("BingoHUD");
         pilot.UntilGone("LoadingOverlay");
         pilot.Back();
     },
     Screen("Leaving Bingo"),
     {},
     true},
};

class BackKeyJourney : public LobbyTest, public testing::WithParamInterface<Dialog> {};

// What lay under the dialog stays as it was: the mode, with its tab, and every screen.
TEST_P(BackKeyJourney, ClosesTheDialogAloneOrLeavesAQuestionBe) {
    const Dialog& dialog = GetParam();
    if (!dialog.staging.empty()) pilot.Stage(Json::parse(dialog.staging));
    Load();
    dialog.open(pilot);
    pilot.Until(dialog.name, [&] { return dialog.shows(pilot); });
    pilot.Wait(1);
    const GameMode mode = Profile::GetGameMode();
    std::vector<std::string> screens = pilot.Screens();

    pilot.Back();
    pilot.Wait(1);
    EXPECT_EQ(dialog.shows(pilot), dialog.stays);
    if (!dialog.stays)
        for (const std::string& closed : dialog.screens) {
            const auto found = std::ranges::find(screens, closed);
            ASSERT_NE(found, screens.end()) << closed;
            screens.erase(found);
        }
    EXPECT_EQ(pilot.Screens(), screens);
    EXPECT_EQ(Profile::GetGameMode(), mode);
}

INSTANTIATE_TEST_SUITE_P(EachDialog, BackKeyJourney, testing::ValuesIn(dialogs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
