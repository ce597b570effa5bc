/*
 * A fixture for social tests that begin in the lobby. It works the inbox with taps and waits, and
 * reads the outcome from the inbox rows, the top bar's badge, the recorded marketing events and
 * the sandbox's own player. Column reads the overlay that is open, so OpenInbox has to come before
 * it.
 */
#pragma once

#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "social/inbox/InboxOverlay.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tests/support/Recorded.h"

/// The veteran starts with three friends, a gift from each, and one unread message.
class SocialTest : public LobbyTest {
protected:
    void OpenInbox() {
        pilot.Tap("TopBarHUD.giftsButton");
        pilot.Until("BatchReceiveGifts");
    }

    void Settle() { pilot.UntilGone("LoadingIndicatorOverlay"); }

    void Dismiss(const std::string& prompt) {
        pilot.Until(prompt);
        pilot.Tap("OK");
        pilot.UntilGone("PromptOverlay");
        Settle();
    }

    // The fault is only staged here; it takes effect on a later request to that route.
    void Refuse(const char* route) { pilot.Stage({{"sandbox", {{"fault", {{"route", route}, {"status", 400}}}}}}); }

    /// The text of that field in every row.
    template <class Row>
    static std::vector<std::string> Column(const char* field) {
        std::vector<std::string> texts;
        for (const auto& row : InboxOverlay::Exist()->GetNode().GetComponentsInChildren<Row>())
            texts.push_back(Label(row->GetNode().template Get<Node>(field)).Text());
        return texts;
    }

    /// Empty while it is hidden.
    static std::string Badge() {
        const Label badge(TopBarHUD::Instance()->GetNode().Get<Node>("socialNotif"));
        return badge.ActiveSelf() ? badge.Text() : "";
    }

    static auto EventCount(const char* part) {
        return std::ranges::count_if(Recorded("marketing", "event"),
                                     [part](const std::string& event) { return Text::Contains(event, part); });
    }

    // Compares the client's balances with the backend's, so a reward that one side added and the
    // other did not shows up.
    void ExpectWalletInStep() {
        EXPECT_EQ(PlayerDataManager::Instance()->Coins(), pilot.Backend().CurrentPlayer().coins);
        EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), pilot.Backend().CurrentPlayer().diamonds);
    }
};
