#include "core/Enum.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/Template.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/settings/SettingsOverlay.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/Eyes.h"

#include <iostream>

// The back key, pressed once on every screen of the gallery. What it acts on is what lies on top: a dialog closes
// alone, leaving everything under it as it was, or, waiting for its answer, stays as it is; one that shows the way out
// that it names has no answer to wait for. Only a full screen, with nothing over it, takes a step back.

namespace {

/// Full screens lie under the top bar's header, and dialogs over it.
constexpr int headerOrder = 150;

/// The screens of a mode of their own that lie elsewhere: the round in its HUD, and the sweepstakes over a game.
const std::set<std::string> otherFullScreens = {"BingoController", "SweepstakesLobby"};

enum class Outcome {
    Unchanged,
    /// What lay on top went away, and all that lay under it is still there.
    ClosedAlone,
    /// The same screens, but what lies on top shows something else.
    InPlace,
    /// Something under what lay on top went away, or the mode changed.
    PastIt,
};

void PrintTo(Outcome outcome, std::ostream* out) {
    *out << EnumName(outcome);
}

struct Open {
    std::vector<Eyes::Layer> layers;
    GameMode mode;

    static Open Now() { return {Eyes::Layers(), Profile::GetGameMode()}; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Eyes::Layer& layer : layers)
            names.push_back(layer.name);
        return names;
    }

    /// The index of what a tap at the middle reaches, or the count when nothing takes it.
    size_t Front() const {
        return static_cast<size_t>(std::ranges::find(layers, true, &Eyes::Layer::front) - layers.begin());
    }

    /// Of what lies on top, with its numbers left out: a counter or a clock may move meanwhile.
    std::vector<std::string> FrontTexts() const {
        if (Front() == layers.size()) return {};
        std::vector<std::string> texts = layers[Front()].texts;
        for (std::string& text : texts)
            std::erase_if(text, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
        return texts;
    }

    /// What a tap at the middle reaches, or a window drawn over it elsewhere, as a reveal over a round is.
    bool IsDialogOnTop() const {
        if (Front() == layers.size()) return false;
        const auto isDialog = [](const Eyes::Layer& layer) {
            return layer.name != "TopBarHUD" && !otherFullScreens.contains(layer.name) &&
                   (!layer.screen || layer.order > headerOrder);
        };
        return isDialog(layers[Front()]) ||
               std::ranges::any_of(layers.begin() + static_cast<std::ptrdiff_t>(Front()), layers.end(),
                                   [&](const Eyes::Layer& layer) { return layer.screen && isDialog(layer); });
    }
};

bool IsInOrder(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto next = whole.begin();
    for (const std::string& name : part) {
        next = std::find(next, whole.end(), name);
        if (next == whole.end()) return false;
        ++next;
    }
    return true;
}

Outcome Compare(const Open& before, const Open& after, bool compareTexts) {
    const std::vector<std::string> names = before.Names();
    if (names == after.Names() && before.mode == after.mode) {
        // What covered the middle was a popup of no class of its own.
        if (before.Front() == names.size() && after.Front() < names.size()) return Outcome::ClosedAlone;
        const bool sameFront = before.Front() == after.Front();
        return sameFront && (!compareTexts || before.FrontTexts() == after.FrontTexts()) ? Outcome::Unchanged
                                                                                         : Outcome::InPlace;
    }
    const size_t front = before.Front();
    if (front == names.size() || before.mode != after.mode) return Outcome::PastIt;
    const std::vector<std::string> under(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(front));
    const auto count = [](const std::vector<std::string>& list, const std::string& name) {
        return std::ranges::count(list, name);
    };
    const bool gone = count(after.Names(), names[front]) < count(names, names[front]);
    return gone && IsInOrder(under, after.Names()) ? Outcome::ClosedAlone : Outcome::PastIt;
}

std::string Describe(const Open& before, const Open& after) {
    std::vector<std::string> gone = before.Names();
    std::vector<std::string> came;
    for (const std::string& name : after.Names())
        if (const auto found = std::ranges::find(gone, name); found != gone.end())
            gone.erase(found);
        else
            came.push_back(name);
    std::string text = before.Front() < before.layers.size() ? "over " + before.layers[before.Front()].name : "";
    if (after.Front() < after.layers.size()) text += ", then " + after.layers[after.Front()].name;
    if (before.mode != after.mode) text += fmt::format("; {} to {}", EnumName(before.mode), EnumName(after.mode));
    if (!gone.empty()) text += "; gone " + Text::Join(gone, ", ");
    if (!came.empty()) text += "; came " + Text::Join(came, ", ");
    return text;
}

/// The dialog that a tap at the middle lands in, while it shows the button that its template names as its way out.
Node NamingItsWayOut() {
    for (Node node = Eyes::AtMiddle(); node; node = node.Parent())
        if (node.Has("dismissButton")) {
            const Node button = node.Get<Node>("dismissButton");
            return button.ActiveInHierarchy() && button.Interactable() ? node : Node();
        }
    return {};
}

/// The entries whose key does otherwise than the rule, and why.
const std::map<std::string, Outcome> exceptions = {
    // Closing the level-up's booster offer would forfeit its free hours, and the mystery gift's unlock is on its way
    // to its gift: the key leaves both to their own buttons.
    {"SpecialOfferOverlay", Outcome::Unchanged},
    {"MysteryGiftUnlockPopupOverlay", Outcome::Unchanged},
    // The level-up under the new machine has been collected, and waits for it to end its close.
    {"ThemePopupOverlay", Outcome::PastIt},
    // The sign-in's own sheet takes the key over the loading screen, as its X does, and the login then goes on.
    {"SimulatedSheet_SignIn", Outcome::PastIt},
};

// The parameter's base comes first, so that the pilot can be made for it.
class GalleryBackKeyTest : public testing::WithParamInterface<Gallery::Entry>, public AppTest {
protected:
    GalleryBackKeyTest() : AppTest({.development = GetParam().development}) {}
};

TEST_P(GalleryBackKeyTest, ActsOnWhatLiesOnTop) {
    const Gallery::Entry& entry = GetParam();
    Gallery::Show(pilot, entry);
    const Open before = Open::Now();
    const Node wayOut = NamingItsWayOut();
    const bool namesWayOut = static_cast<bool>(wayOut);
    const auto topBar = TopBarHUD::Exist();
    const bool canStepBack = topBar && topBar->GetNode().Get<Node>("m_backButton").Interactable();
    // A screen that moves on by itself is judged by what it holds, not by what it shows.
    pilot.Wait(0.5);
    const bool still = before.FrontTexts() == Open::Now().FrontTexts();

    pilot.Back();
    pilot.Wait(1);
    const Open after = Open::Now();
    const Outcome outcome = Compare(before, after, still);
    if (outcome == Outcome::InPlace || outcome == Outcome::PastIt)
        std::cout << "The back key on " << entry.name << ": " << Describe(before, after) << "\n";

    const std::string seen = "before: " + Text::Join(before.Names(), ", ") +
                             "\n  after: " + Text::Join(after.Names(), ", ") + "\n  " + Describe(before, after) +
                             "\n  shown before: " + Text::Join(before.FrontTexts(), " | ") +
                             "\n  shown after: " + Text::Join(after.FrontTexts(), " | ");
    if (const auto exception = exceptions.find(entry.name); exception != exceptions.end())
        EXPECT_EQ(outcome, exception->second) << seen;
    else if (namesWayOut) {
        // A panel of no class of its own that closes leaves the same screens, showing something else.
        EXPECT_FALSE(wayOut.ActiveInHierarchy()) << "A dialog that names its way out stayed.\n  " << seen;
        EXPECT_TRUE(outcome == Outcome::ClosedAlone || outcome == Outcome::InPlace) << seen;
    } else if (before.IsDialogOnTop() || before.mode == GameMode::Standby || !canStepBack)
        EXPECT_TRUE(outcome == Outcome::Unchanged || outcome == Outcome::ClosedAlone) << seen;
    else
        EXPECT_NE(outcome, Outcome::Unchanged) << "A full screen kept the key.\n  " << seen;
}

INSTANTIATE_TEST_SUITE_P(, GalleryBackKeyTest, testing::ValuesIn(Gallery::Entries()),
                         [](const auto& entry) { return entry.param.name; });

/// A screen of a class of its own that no entry has: it names no way out, and dims what lies under it.
struct Question : Component {};

constexpr auto questionTemplate = R"(Overlay {{
    sortingOrder: Layers.reward
    Scrim {{ holdsBackKey: {} }}
    Heading {{ text: "SURE?"; anchors.centerIn: parent }}
}})";

/// Whether the scrim holds the key. Each in a process of its own, so that one that fails hides no other.
class BackKeyScrimTest : public AppTest, public testing::WithParamInterface<bool> {};

// Over a screen that the key's order takes, the scrim makes it a dialog that waits for its answer; a scrim that lets
// the key pass, as a wait's does, leaves the key to the screen under it.
TEST_P(BackKeyScrimTest, ADialogOverItsScrimKeepsTheKey) {
    const bool holds = GetParam();
    pilot.LaunchAndLoad();
    pilot.Tap("TopBarHUD.m_settingsButton");
    pilot.Until("SettingsOverlay");
    Template::FromSource(fmt::format(questionTemplate, holds))
        .Instantiate<Question>(SettingsOverlay::Exist()->GetNode().Parent());
    pilot.Wait(1);
    const std::vector<std::string> before = pilot.Screens();

    pilot.Back();
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Sees("Question"));
    EXPECT_EQ(pilot.Sees("SettingsOverlay"), holds);
    if (holds) EXPECT_EQ(pilot.Screens(), before);
}

INSTANTIATE_TEST_SUITE_P(, BackKeyScrimTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Holding" : "LettingThrough"; });

/// Shows what it holds where the walk over the drawing does not look: it is no content of the tree.
constexpr auto unseenHolderTemplate = R"(Item {
    property alias holder: holder
    Repeater { id: holder }
})";

using BackKeyUnplacedTest = AppTest;

// A screen of the key's order that shows where the walk over the drawing never meets it may lie under the dialog that
// the walk met: the dialog keeps the key, and the screen stays as it is.
TEST_F(BackKeyUnplacedTest, ADialogKeepsTheKeyFromAScreenThatTheWalkCannotPlace) {
    pilot.LaunchAndLoad();
    pilot.Tap("TopBarHUD.m_settingsButton");
    pilot.Until("SettingsOverlay");
    const auto settings = SettingsOverlay::Exist();
    const Node parent = settings->GetNode().Parent();
    const Node unseen = Template::FromSource(unseenHolderTemplate).Instantiate(parent);
    settings->GetNode().SetParent(unseen.Get<Node>("holder"));
    Template::FromSource(fmt::format(questionTemplate, true)).Instantiate<Question>(parent);
    pilot.Wait(1);

    pilot.Back();
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Sees("Question"));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->IsActive() && !settings->IsClosing());
}

} // namespace
