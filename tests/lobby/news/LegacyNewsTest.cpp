/*
 * Opens the older news overlay in a launched app and checks its paging, its replies, its way back
 * and its message rows. Replies go straight into LoadWelcomeScreensCallback, so no request has to
 * be answered first. The pictures they name still arrive later, which is why the tests wait before
 * they look at the pages.
 */
#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "lobby/news/legacy/NewsItem.h"
#include "lobby/news/legacy/NewsOverlay.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"

namespace {

using TarvelClient::CallbackType;
using TarvelClient::TarvelCallbackReturn;

class LegacyNews : public AppTest {
protected:
    void SetUp() override {
        pilot.LaunchAndLoad();
        overlay = NewsOverlay::Instance();
        overlay->Open();
        pilot.Wait(0.6);
    }

    // Gives one flag for each page, in page order, which is true once the page holds a sprite.
    std::vector<bool> PagesWithPictures() const {
        std::vector<bool> pictures;
        for (const Node& page : overlay->GetNode().Get<std::vector<Node>>("newsImg"))
            pictures.push_back(bool(page.Get<Sprite>("source")));
        return pictures;
    }

    Weak<NewsOverlay> overlay;
};

TEST_F(LegacyNews, PagesWrapRoundAndARestingDragKeepsTheDirection) {
    // There are five pages, counted from 0. Going back from 0 wraps to 4, and two steps forward
    // pass 0 and reach 1.
    overlay->Previous();
    pilot.Wait(1);
    EXPECT_EQ(overlay->CurrentNews(), 4);
    overlay->Next();
    pilot.Wait(1);
    overlay->Next();
    pilot.Wait(1);
    EXPECT_EQ(overlay->CurrentNews(), 1);
    // A drag that is let go without moving further has no direction of its own, so it follows the
    // last turn, which was forward: from 1 to 2.
    overlay->UpdateScroll(0.5f);
    overlay->EndUpdateScroll();
    EXPECT_EQ(overlay->CurrentNews(), 2);
    EXPECT_TRUE(overlay->GetNode().Get<std::vector<Node>>("m_toggles")[2].Get<bool>("checked"));
}

TEST_F(LegacyNews, AReplyFillsThePagesThatHaveAddresses) {
    // A failed reply must leave the pages empty and do no harm with its missing items.
    overlay->LoadWelcomeScreensCallback(TarvelCallbackReturn(Json::object(), CallbackType::FAIL));
    pilot.Wait(1);
    EXPECT_EQ(PagesWithPictures(), std::vector<bool>(5, false));

    // All three items have an address, so all three pages get pictures. Only the first gets a
    // redirection: the second starts far in the future, and the third has an end date that cannot
    // be read.
    const Json items = Json::array({{{"url", "content/slot_safari.png"}, {"redirection", "openslots"}},
                                    {{"url", "x.png"}, {"redirection", "later"}, {"startDate", "999999999999999999"}},
                                    {{"url", "y.png"}, {"redirection", "unreadable"}, {"endDate", "soon"}}});
    overlay->LoadWelcomeScreensCallback(TarvelCallbackReturn({{"items", items}}));
    pilot.Until("the pictures", [this]() -> bool { return PagesWithPictures()[0]; });
    // The wait above ends with the first picture, so the other two get another second.
    pilot.Wait(1);
    EXPECT_EQ(PagesWithPictures(), (std::vector<bool>{true, true, true, false, false}));
    ASSERT_EQ(overlay->Redirections().size(), 1);
    EXPECT_EQ(overlay->Redirections()[0].redirection, "openslots");
}

TEST_F(LegacyNews, TheWayHomeEndsInAModeWithoutABackStep) {
    // These modes have no step back, so the call must return and leave the mode as it was.
    for (const GameMode mode : {GameMode::Favorites, GameMode::Keno}) {
        Profile::SetGameMode(mode);
        overlay->BackToMainLobby();
        EXPECT_EQ(Profile::GetGameMode(), mode);
    }
    Profile::SetGameMode(GameMode::TournamentLobby);
    overlay->BackToMainLobby();
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
}

TEST_F(LegacyNews, ARowShowsItsMessageReadOrUnread) {
    const auto row = Instantiate<NewsItem>(overlay->GetNode());
    const auto caption = [&] { return row->GetNode().Get<Node>("m_buttonTxt").Get<std::string>("text"); };
    // Only the exact word "read" counts as read; "Read" with a capital still shows the message as
    // unopened. The same row is bound again each time, so nothing may linger from the status
    // before.
    for (const auto& [status, shown] :
         {std::pair("read", "READ"), {"Read", "OPEN"}, {"unread", "OPEN"}, {"", "OPEN"}}) {
        row->BindData({7, "Hello", "One.|Two.", "news", status, DateTime(2026, 3, 9)});
        EXPECT_EQ(caption(), shown) << status;
        EXPECT_EQ(row->GetNode().Get<Node>("m_readRow").ActiveSelf(), std::string(shown) == "OPEN") << status;
    }
    // The bar in the text sent marks a line break.
    EXPECT_EQ(row->Message(), "One.\nTwo.");
    EXPECT_EQ(row->GetNode().Get<Node>("m_dateUI").Get<std::string>("text"), "03-09-2026");
    // No one signs in to the older backend.
    EXPECT_EQ(row->UserId(), "");
    // SetStatus only stores the new status. The caption follows when UpdateStatus is called.
    row->SetStatus("read");
    EXPECT_EQ(caption(), "OPEN");
    row->UpdateStatus();
    EXPECT_EQ(caption(), "READ");
}

} // namespace
