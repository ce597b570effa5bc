#include "core/Enum.h"
#include "core/Format.h"
#include "core/Text.h"
#include "tests/lobby/main/LobbyTest.h"

// Screens that the back key knows by name, opened one over another as a player can: by a tap on the one under, or by
// a link. The key closes the one on top alone, whatever its place in the key's order, and nothing under it moves.

namespace {

using Step = std::function<void(Pilot&)>;

Step Taps(std::vector<std::string> targets) {
    return [targets](Pilot& pilot) {
        for (const std::string& target : targets)
            pilot.Tap(target);
    };
}

const Theme machine = Theme::SushiRoll;

/// One of those screens that a link opens, as its action and first argument give it.
struct Screen {
    const char* name;
    const char* className;
    Step open;
    const char* action;
    std::string argument;
};

void MachineChoice(Pilot& pilot) {
    pilot.Tap("MainLobbyOverlay.slotsButton");
    // The first tap downloads the machine.
    if (!SpriteStorage::IsCached(machine.Chapter())) {
        pilot.Tap(machine.DisplayName());
        pilot.Until("the download", [] { return SpriteStorage::IsCached(machine.Chapter()); });
    }
    pilot.Tap(machine.DisplayName());
}

void CardChoice(Pilot& pilot) {
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Until("BingoItem");
    pilot.Wait(1);
    pilot.Tap("BingoItem.joinButton");
}

void Home(Pilot& pilot) {
    pilot.Tap("TopBarHUD.designHomeButton");
    pilot.Until("DECORATE");
}

const Screen lobbyScreens[] = {
    {"Inbox", "InboxOverlay", Taps({"TopBarHUD.giftsButton"}), "openinbox", ""},
    {"News", "NewsFeedOverlay", Taps({"TopBarHUD.newsButton"}), "opennews", ""},
    {"Shop", "ShopOverlay", Taps({"TopBarHUD.shopButton"}), "openshop", ""},
    {"Settings", "SettingsOverlay", Taps({"TopBarHUD.m_settingsButton"}), "opensettings", ""},
    {"MachineChoice", "MachineSelectionOverlay", MachineChoice, "openmachine", std::to_string(machine.Value())},
    {"Collections", "CollectionOverlay", Taps({"TopBarHUD.collectionsButton"}), "opencollection", ""},
    {"Avatars", "AvatarOverlay", Taps({"TopBarHUD.avatarButton"}), "openavatar", ""},
    {"Broadcast", "BroadcastOverlay", Taps({"WATCH NOW"}), "openbroadcast", ""},
};

const Screen& Named(std::string_view name) {
    return *std::ranges::find(lobbyScreens, name, &Screen::name);
}

struct Stack {
    std::string name;
    const char* under;
    Step openUnder;
    const char* over;
    Step openOver;
    std::string staging = "{}";
};

void PrintTo(const Stack& stack, std::ostream* out) {
    *out << stack.name;
}

std::vector<Stack> Stacks() {
    std::vector<Stack> stacks = {
        {"AvatarPencilOverSettings", "SettingsOverlay", Named("Settings").open, "AvatarOverlay",
         Taps({"SettingsOverlay.avatarButton"})},
        {"ShopOverHome", "DesignHomeOverlay", Home, "ShopOverlay", Taps({"TopBarHUD.shopButton"})},
    };
    // The card choice is a full screen under the top bar, whose buttons stay in reach.
    for (const char* name : {"Inbox", "News", "Shop", "Collections", "Avatars"}) {
        const Screen& over = Named(name);
        stacks.push_back(
            {fmt::format("{}OverCardChoice", name), "BingoMenuOverlay", CardChoice, over.className, over.open});
    }
    stacks.push_back(
        {"MenuOverCardChoice", "BingoMenuOverlay", CardChoice, "BackMenu", Taps({"TopBarHUD.menuButton"})});
    // An inbox message takes its action, over the inbox.
    for (const Screen& over : lobbyScreens) {
        if (&over == &Named("Inbox")) continue;
        const Json message = {
            {"messageText", "Something new"}, {"action", over.action}, {"arg1", over.argument}, {"buttonText", "GO"}};
        stacks.push_back({fmt::format("MessageTo{}", over.name), "InboxOverlay", Named("Inbox").open, over.className,
                          Taps({"GO"}), Json{{"inbox", {message}}}.dump()});
    }
    const auto linkTo = [](const Screen& over) {
        std::string link = fmt::format("brivanacasino://?action={}", over.action);
        if (!over.argument.empty()) link += "&arg1=" + over.argument;
        return [link](Pilot& pilot) { pilot.Link(link); };
    };
    for (const Screen& under : lobbyScreens)
        for (const Screen& over : lobbyScreens) {
            if (&under == &over) continue;
            stacks.push_back({fmt::format("LinkTo{}Over{}", over.name, under.name), under.className, under.open,
                              over.className, linkTo(over)});
        }
    // The machine choice opens in the slots lobby, which takes the place of the card choice and of the home.
    for (const Screen& over : lobbyScreens) {
        if (&over == &Named("MachineChoice")) continue;
        stacks.push_back({fmt::format("LinkTo{}OverCardChoice", over.name), "BingoMenuOverlay", CardChoice,
                          over.className, linkTo(over)});
        stacks.push_back(
            {fmt::format("LinkTo{}OverHome", over.name), "DesignHomeOverlay", Home, over.className, linkTo(over)});
    }
    return stacks;
}

class BackKeyStackJourney : public LobbyTest, public testing::WithParamInterface<Stack> {};

TEST_P(BackKeyStackJourney, ClosesTheScreenOnTopAlone) {
    const Stack& stack = GetParam();
    StageBackend(stack.staging.c_str());
    Load();
    stack.openUnder(pilot);
    pilot.Until(stack.under);
    pilot.UntilGone("LoadingIndicatorOverlay");
    pilot.Wait(1);
    stack.openOver(pilot);
    pilot.Until(stack.over);
    pilot.UntilGone("LoadingIndicatorOverlay");
    pilot.Wait(1);
    const std::vector<std::string> before = pilot.Screens();
    ASSERT_TRUE(std::ranges::count(before, stack.under) == 1 && before.back() == stack.over)
        << Text::Join(before, ", ");
    const GameMode mode = Profile::GetGameMode();

    pilot.Back();
    pilot.Wait(1);
    const std::vector<std::string> under(before.begin(), before.end() - 1);
    EXPECT_EQ(pilot.Screens(), under);
    EXPECT_EQ(EnumName(Profile::GetGameMode()), EnumName(mode));
}

INSTANTIATE_TEST_SUITE_P(, BackKeyStackJourney, testing::ValuesIn(Stacks()),
                         [](const auto& info) { return info.param.name; });

} // namespace
