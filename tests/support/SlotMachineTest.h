/*
 * Launches the app for tests that spin slot machines with the sandbox as backend. A test enters a
 * machine, plays spins to their end, and then compares three views of the result: the symbols in
 * the cells, the player's coins in the app, and the replies and coins of the backend. The helpers
 * that read the machine need one to be entered first.
 */
#pragma once

#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "shell/startup/GameLoader.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/engine/rules/SpinOutcome.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"
#include "tools/pilot/SlotsPlay.h"

/// The loaded app, for a player who has every machine and is far from the next level.
class SlotMachineTest : public AppTest {
protected:
    using AppTest::AppTest;

    void SetUp() override {
        Stage(R"({"player": {"level": 900, "coins": 5000000}})");
        Preferences::SetInt("RateShow", 1);
        pilot.LaunchAndLoad();
    }

    void Stage(const std::string& sandboxOrders) { pilot.Stage({{"sandbox", Json::parse(sandboxOrders)}}); }
    void Enter(const Theme& theme) { SlotsPlay::Enter(pilot, theme); }
    /// To its end. See `SlotsPlay::Spin`.
    void Play(const Json& order = {}) {
        SlotsPlay::Spin(pilot, order);
        SlotsPlay::Finish(pilot);
    }

    void WatchVideo() {
        pilot.Until("FINISH VIDEO");
        pilot.Tap("FINISH VIDEO");
    }

    static Weak<SlotsGameController> Machine() { return SlotsGameController::Instance(); }
    static Weak<SlotsCell> Cell(int reel, int row) { return Machine()->Reel(reel)->ReelWheel()->CellAtRow(row); }
    static uint64_t Coins() { return PlayerDataManager::Instance()->Coins(); }

    // Read cell by cell from the reels, so it tells what the machine shows and not what the
    // backend replied.
    static ReelWindow Window() {
        ReelWindow window;
        for (int reel = 0; reel < SlotsConstants::reelCount; ++reel)
            for (int row = 0; row < SlotsConstants::rowCount; ++row)
                window[reel][row] = Cell(reel, row)->Symbol();
        return window;
    }

    /// The components of that class that are shown on the stage.
    template <class T>
    static int Shown() {
        // `IsActive` serves as the test for each component, so hidden ones are found but not
        // counted.
        return static_cast<int>(std::ranges::count_if(Machine()->GetNode().GetComponentsInChildren<T>(), &T::IsActive));
    }

    static std::vector<Node> Screens() { return GameLoader::Instance()->GetNode().Children(); }
    /// For a test that is not about the popups that chance brings.
    static void ClosePopupsBut(const std::vector<Node>& screens) {
        // `screens` is the list to keep, usually taken earlier from `Screens`: with A and B in it
        // and A, B and C there now, only C closes. Children without a `ScreenBase` are passed
        // over. The qualified call runs the base class's `Close` even where a popup has an
        // override.
        for (const Node& node : Screens())
            if (const auto popup = node.GetComponent<ScreenBase>(); popup && std::ranges::count(screens, node) == 0)
                popup->ScreenBase::Close();
        if (Machine()->IsInBonusOverlay()) Machine()->ApplyCashWin();
    }

    std::vector<sandbox::Exchange> Spins() { return pilot.Backend().Sent("POST slots/"); }
    // At least one spin must have been sent, as the newest exchange is taken without a look at the
    // count. A reply that cannot be read throws, since there is no outcome to return.
    SpinOutcome LastOutcome() {
        const std::optional<SpinOutcome> outcome = SpinOutcome::Read(Spins().back().reply);
        if (!outcome) throw std::runtime_error("The last spin's reply is not a spin.");
        return *outcome;
    }
    uint64_t BackendCoins() { return pilot.Backend().CurrentPlayer().coins; }
};
