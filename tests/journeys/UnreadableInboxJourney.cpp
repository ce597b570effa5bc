#include "bingo/lobby/BingoMenuOverlay.h"
#include "social/inbox/InboxItem.h"
#include "social/inbox/InboxOverlay.h"
#include "tests/journeys/ReplyFaults.h"

#include <regex>

namespace {

using namespace replyfaults;

/// A screen that shows an amount of a reply, and the player's way to it.
struct Screen {
    const char* name;
    /// Orders for the sandbox before the app starts.
    const char* staging;
    /// Each call whose reply carries the amount, as part of "METHOD address", and where the amount is in that reply.
    /// "{player}" stands for the player's id.
    std::vector<std::pair<const char*, std::vector<std::string>>> replies;
    /// From the start to the screen; `look` reads it at each step.
    std::function<void(Pilot&, const std::function<void()>& look)> reach;
    /// The texts that could show the amount.
    std::function<std::vector<std::string>(const Pilot&)> texts;
    /// What the screen still says of it.
    const char* says = nullptr;
    /// Of the amount's field.
    int bits = 64;
    /// Whether an amount below zero is as one that cannot be read; a bet below zero is the backend's own to refuse.
    bool belowZeroIsNone = true;
};

/// The messages of the inbox's rows.
std::vector<std::string> Messages(const Pilot&) {
    std::vector<std::string> texts;
    if (const auto inbox = InboxOverlay::Exist())
        for (const auto& row : inbox->GetNode().GetComponentsInChildren<InboxItem>())
            texts.push_back(Label(row->GetNode().Get<Node>("m_message")).Text());
    return texts;
}

/// The bet of one card, and the prices of the card buttons.
std::vector<std::string> Bets(const Pilot& pilot) {
    std::vector<std::string> texts;
    for (const char* field : {"tierBetText", "cardButtonTexts[0]", "cardButtonTexts[1]"})
        std::ranges::copy(pilot.Texts(std::string("BingoMenuOverlay.") + field), std::back_inserter(texts));
    return texts;
}

void OpenInbox(Pilot& pilot, const std::function<void()>& look) {
    Inbox(pilot);
    look();
}

/// Through the bingo lobby's first tile to its card choice, and then up its ladder of bets, rung by rung.
void ClimbTheBets(Pilot& pilot, const std::function<void()>& look) {
    Lobby(pilot);
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Until("BingoItem");
    pilot.Wait(1);
    pilot.Tap("BingoItem.joinButton");
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1);
    for (int rung = 0; rung < 7; ++rung) {
        look();
        pilot.Tap("BingoMenuOverlay.betUpButton");
    }
}

/// The inbox's first record, whose amount is that member.
Screen InboxRecord(const char* name, const char* records, const char* member, const char* says, int bits = 64) {
    return {.name = name,
            .staging = records,
            .replies = {{"GET inbox/", {std::string("/data/0/") + member}}},
            .reach = OpenInbox,
            .texts = Messages,
            .says = says,
            .bits = bits};
}

const Screen screens[] = {
    InboxRecord("InboxOffer", R"({"inbox": [{"type": "OFFER", "cur3": 5000}]})", "cur3",
                "You received coins for completing one or more offers!"),
    InboxRecord("InboxSurvey", R"({"inbox": [{"type": "SURVEY", "cur3": 5000}]})", "cur3",
                "You received coins for completing one or more surveys!"),
    InboxRecord("InboxCashPrize", R"({"inbox": [], "cashPrize": {"cur1": 25}})", "cur1", "You won a CASH prize!", 32),
    {.name = "BingoBet",
     .staging = R"({"player": {"level": 30, "coins": 100000000}})",
     .replies = {{"batch/login/",
                  {"/data/bingo/active/0/betAmounts/0/betAmount/0", "/data/bingo/active/0/betAmounts/1/betAmount/0"}}},
     .reach = ClimbTheBets,
     .texts = Bets,
     .belowZeroIsNone = false},
};

struct Spoil {
    const char* name;
    Json value;
    /// For a field of that width only.
    int bits = 0;
    bool belowZero = false;
};

const Spoil spoils[] = {
    {"OfAnotherType", "lots"},
    {"Negative", -4321, 0, true},
    {"PastSixtyFourBits", 18446744073709551616.0, 64},
    {"PastThirtyTwoBits", (int64_t{1} << 32) + 1, 32},
};

using Row = std::tuple<const Screen*, const Spoil*>;

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const Screen& screen : screens)
        for (const Spoil& spoil : spoils)
            if ((!spoil.bits || spoil.bits == screen.bits) && (!spoil.belowZero || screen.belowZeroIsNone))
                rows.push_back({&screen, &spoil});
    return rows;
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
    return std::string(std::get<0>(info.param)->name) + "_" + std::get<1>(info.param)->name;
}

/// Every way in which -4321, 4,294,967,297 or 2^64 could read, and "lots".
const std::vector<std::string> readings = {"lots",
                                           "4321",
                                           "4,321",
                                           "4.32K",
                                           "4294967297",
                                           "4,294,967,297",
                                           "4.29B",
                                           "4.3B",
                                           "18,446,744",
                                           "18446744",
                                           "1.8446744073709552e+19"};

/// As a number of its own, not as a part of a longer one; or a nothing where the amount was.
bool ShowsAmount(const std::string& text) {
    static const std::regex nothing(R"((^|[^0-9.,])\$?0([^0-9.,KMB]|$))");
    const auto isPartOfANumber = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == ',' || letter == '.';
    };
    for (const std::string& reading : readings)
        for (size_t at = text.find(reading); at != std::string::npos; at = text.find(reading, at + 1)) {
            const size_t end = at + reading.size();
            if ((at == 0 || !isPartOfANumber(text[at - 1])) && (end == text.size() || !isPartOfANumber(text[end])))
                return true;
        }
    return std::regex_search(text, nothing);
}

class UnreadableInboxJourney : public AppTest, public testing::WithParamInterface<Row> {
protected:
    UnreadableInboxJourney() : AppTest({.player = "veteran"}) {}
};

// An amount that a reply spoils shows nothing of itself where a screen shows it, neither a part of it nor a 0, and the
// screen says what it can without it.
TEST_P(UnreadableInboxJourney, ShowsNothingOfAnAmountThatCannotBeRead) {
    const auto& [screen, spoil] = GetParam();
    pilot.Stage({{"sandbox", Json::parse(screen->staging)}});
    const std::string player = Encoding::EscapeUrl(pilot.Backend().CurrentPlayer().id);
    std::vector<std::string> calls;
    for (const auto& [call, pointers] : screen->replies) {
        Json set = Json::object();
        for (const std::string& pointer : pointers)
            set[pointer] = spoil->value;
        calls.push_back(Text::Replace(call, "{player}", player));
        pilot.Stage(
            {{"sandbox", {{"fault", {{"route", calls.back()}, {"set", set}, {"applied", true}, {"times", -1}}}}}});
    }
    std::set<std::string> seen;
    screen->reach(pilot, [&] {
        for (const std::string& text : screen->texts(pilot))
            if (ShowsAmount(text)) seen.insert(text);
    });
    EXPECT_THAT(seen, testing::IsEmpty());
    for (const std::string& call : calls)
        EXPECT_FALSE(pilot.Backend().Sent(call).empty()) << call;
    if (screen->says) EXPECT_THAT(screen->texts(pilot), testing::Contains(screen->says));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, UnreadableInboxJourney, testing::ValuesIn(Rows()), RowName);

class UnreadableHotSquareJourney : public AppTest {
protected:
    UnreadableHotSquareJourney() : AppTest({.player = "veteran"}) {}
};

// A hot square whose coins the round's entry cannot read is still a hot square: its claim is made, and the player reads
// that its prize is pending, with nothing of the amount.
TEST_F(UnreadableHotSquareJourney, IsClaimedAndSaidToBePending) {
    Lobby(pilot);
    pilot.Stage(
        R"({"sandbox": {"fault": {"route": "bingo/details/", "set": {"/data/hotSquareRewards/0/0/value": "lots"},
                                                "applied": true}}})");
    Bingo(pilot, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [],
                     "hotSquares": [{"type": "cur3", "value": 500, "location": "B3"}]})");
    BingoPlay::Daub(pilot, 0);
    pilot.Until("REWARD PENDING");
    EXPECT_THAT(pilot.Backend().Sent("bingo/rewards/"), testing::SizeIs(1));
    EXPECT_THAT(pilot.Texts(), testing::Not(testing::Contains(testing::HasSubstr("lots"))));
}

} // namespace
