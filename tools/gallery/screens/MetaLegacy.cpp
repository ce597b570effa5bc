// The older pick games, table-game pieces, tags and leaderboards. The running app has no way in to these.

#include "core/Format.h"
#include "meta/legacy/tables/craps/CrapsTable.h"
#include "meta/legacy/tables/pieces/PayoutItem.h"
#include "meta/legacy/tables/pieces/RouletteHistoryItem.h"
#include "meta/legacy/tables/poker/VPInfoItems.h"
#include "meta/legacy/tables/poker/VPInfoTable.h"
#include "meta/legacy/tables/poker/VPRow.h"
#include "meta/legacy/tables/popups/SpecialHandPopups.h"
#include "meta/minigames/picks/cells/BlackPearlItem.h"
#include "meta/minigames/picks/cells/Digits.h"
#include "meta/minigames/picks/cells/TypeCItem.h"
#include "meta/minigames/picks/screens/GroupedOverlay.h"
#include "meta/minigames/picks/screens/LifeLimitedOverlay.h"
#include "meta/minigames/picks/screens/NonReplenishChargeLimitedOverlay.h"
#include "meta/minigames/picks/screens/ProgressiveFixedOverlay.h"
#include "meta/minigames/picks/screens/ProgressiveMultiplierOverlay.h"
#include "meta/minigames/picks/screens/ReplenishChargeLimitedOverlay.h"
#include "sandbox/Sandbox.h"
#include "sandbox/players/Regulars.h"
#include "shell/startup/GameLoader.h"
#include "social/legacy/FriendItem.h"
#include "social/legacy/LeaderboardsOverlay.h"
#include "tools/gallery/Gallery.h"

namespace {

// Shared by the five pick games that are opened with Play, so changing it changes the stake of
// them all.
constexpr int sampleBet = 100;

/// A plain popup to hold rows that have no screen of their own, in `rows`; its close button takes it away.
Node RowsHost(const std::string& title, const std::string& arrangement = "Row",
              const std::string& placing = "Layout.alignment: Qt.AlignHCenter") {
    // The arguments are pasted into the source as they are, so a title must hold no quotes, and
    // the arrangement must name a type that can have an id, a spacing and the given placing.
    // "Column" gives Column { id: rows; spacing: 20; ... }.
    const std::string qml = "Popup { property alias rows: rows; title: \"" + title +
                            "\"; closable: true; panelWidth: 1500; " + arrangement + " { id: rows; spacing: 20; " +
                            placing + " } }";
    const Node host = Template::FromSource(qml).Instantiate(GameLoader::Instance()->GetNode());
    // The handler keeps its own copy of the node, as the local one is gone once the function
    // returns.
    Button(host.Get<Node>("closeButton")).OnClick([host] { host.Destroy(); });
    return host;
}

} // namespace

GALLERY_SCREEN(NonReplenishChargeLimitedOverlay) {
    NonReplenishChargeLimitedOverlay::Instance()->Play(sampleBet, 2);
}

GALLERY_SCREEN(ReplenishChargeLimitedOverlay) {
    ReplenishChargeLimitedOverlay::Instance()->Play(sampleBet, 2);
}

GALLERY_SCREEN(LifeLimitedOverlay) {
    LifeLimitedOverlay::Instance()->Play(sampleBet, 3);
}

GALLERY_SCREEN(ProgressiveFixedOverlay) {
    ProgressiveFixedOverlay::Instance()->Play(sampleBet, 3);
}

GALLERY_SCREEN(ProgressiveMultiplierOverlay) {
    ProgressiveMultiplierOverlay::Instance()->Play(sampleBet, 2);
}

GALLERY_SCREEN(GroupedOverlay) {
    using enum GroupedIconType;
    std::vector<GroupedModel> plates;
    // The size is taken before the plate is added, so it is 0 and 1 for the first two plates and
    // they alone get true. The first three icons come twice and the fourth and the special one
    // once, eight plates in all.
    for (const GroupedIconType icon :
         {FIRST_ICON, SECOND_ICON, THIRD_ICON, FOURTH_ICON, SPECIAL_ICON, FIRST_ICON, SECOND_ICON, THIRD_ICON})
        plates.emplace_back(icon, plates.size() < 2);
    // The plates are moved into the overlay, so the local list must not be used after this.
    GroupedOverlay::Instance()->Open(std::move(plates));
}

GALLERY_SCREEN(VPInfoTable) {
    using enum CardCombination;
    const auto table = Instantiate<VPInfoTable>(GameLoader::Instance()->GetNode());
    // The order is that of the rows on the table, best hand first, as row and pay are matched by
    // index.
    const std::pair<CardCombination, int> pays[] = {{RoyalFlush, 800}, {StraightFlush, 50}, {FourOfAKind, 25},
                                                    {FullHouse, 9},    {Flush, 6},          {Straight, 4},
                                                    {ThreeOfAKind, 3}, {TwoPairs, 2},       {JacksOrBetter, 1}};
    const auto rows = table->GetNode().Get<std::vector<Node>>("rows");
    // The shorter of the two lists sets the end. A table of five rows would stop at the flush, and
    // one of ten would leave its last row without data. GetOrAddComponent keeps a VPRow that the
    // node already has.
    for (size_t row = 0; row < rows.size() && row < std::size(pays); ++row)
        rows[row].GetOrAddComponent<VPRow>()->SetData({pays[row].first, pays[row].second});
    const auto headers = table->GetNode().Get<std::vector<Node>>("headers");
    // The index starts at 0 and the bet at 1, so five headers read BET 1 to BET 5.
    for (size_t coins = 0; coins < headers.size(); ++coins)
        headers[coins].GetOrAddComponent<VPInfoItems>()->AssignMultiplier(Format("BET {0}", coins + 1));
    // The rows and headers have their components and data by now; keep this after both loops and
    // before opening.
    table->Initialize();
    table->Open();
}

GALLERY_SCREEN(RoyalFlushOverlay) {
    RoyalFlushOverlay::Instance()->Open(1);
}

GALLERY_SCREEN(HardEightOverlay) {
    HardEightOverlay::Instance()->Open(1);
}

GALLERY_SCREEN(SixBallPayoutOverlay) {
    SixBallPayoutOverlay::Instance()->Open(1);
}

GALLERY_SCREEN(NaturalBlackjackOverlay) {
    NaturalBlackjackOverlay::Instance()->Open(1);
}

GALLERY_SCREEN(CrapsTable) {
    Instantiate<CrapsTable>(GameLoader::Instance()->GetNode());
}

GALLERY_SCREEN(RouletteHistoryItem) {
    const Node board = RowsHost("LAST NUMBERS");
    // The numbers are added one after the other, so 5 is the first row item and 14 the last.
    for (const int number : {5, 0, 19, 37, 10, 32, 14})
        Instantiate<RouletteHistoryItem>(board.Get<Node>("rows"))->Init(number);
}

GALLERY_SCREEN(PayoutItem) {
    const Node table = RowsHost("PAYOUTS", "Column");
    const std::pair<const char*, const char*> pays[] = {{"5 HITS", "BONUS PLAY"}, {"4 HITS", "12"}, {"3 HITS", "3"}};
    // The payout is turned into a string because comparing two char pointers would compare
    // addresses, not text. Only the row of 5 HITS gets true; 12 and 3 are plain payouts.
    for (const auto& [hit, payout] : pays)
        Instantiate<PayoutItem>(table.Get<Node>("rows"))->Init(hit, payout, std::string(payout) == "BONUS PLAY");
    // A fourth row never gets Init and shows what Reset leaves.
    Instantiate<PayoutItem>(table.Get<Node>("rows"))->Reset();
}

GALLERY_SCREEN(LeaderboardsOverlay) {
    LeaderboardsOverlay::Instance()->Open();
    pilot.Until("4.");
}

GALLERY_SCREEN(FriendItem) {
    const Node list = RowsHost("FRIENDS", "Column", "Layout.fillWidth: true");
    std::vector<sandbox::Regular> friends;
    // The list is filled through a reference and used on the next line, so this relies on Edit
    // running the function before it returns.
    pilot.Backend().Edit([&](sandbox::World& world) { friends = sandbox::Regulars(world); });
    // Only the first three are kept. Had the world fewer, resize would fill up with blank ones.
    // With the unknown friend added below, four rows are made.
    friends.resize(3);
    // Unknown to the older backend, so its row goes.
    friends.push_back({.id = "nobody", .name = "Nobody"});
    for (const sandbox::Regular& friendRow : friends)
        Instantiate<FriendItem>(list.Get<Node>("rows"))->Init(friendRow.id, friendRow.name, friendRow.photo);
    pilot.Until("M");
}

GALLERY_SCREEN(TypeCItem) {
    const Node host = RowsHost("PICK A BASKET");
    std::vector<Weak<TypeCItem>> cells;
    cells.reserve(4);
    for (int cell = 0; cell < 4; ++cell)
        cells.push_back(Instantiate<TypeCItem>(host.Get<Node>("rows")));
    // Cell 0 is left closed, cell 1 shows a score of three digits, cell 2 a miss and cell 3 a
    // score of one digit, so the states can be compared side by side.
    cells[1]->OnTapScore(350, Digits::Strip());
    cells[2]->OnTapFail();
    cells[3]->OnTapScore(7, Digits::Strip());
    // All four cells can be tapped, also those already opened above. The handler is wrapped in the
    // Guard of the same cell that it works on, and the two must stay paired.
    for (const auto& cell : cells)
        cell->m_button.OnClick(cell->Guard([cell = cell.Get()] {
            // The button goes off before the score of 120 is shown, so that a second tap does not
            // start it again.
            cell->ToggleButtonInteractable(false);
            cell->OnTapScore(120, Digits::Strip());
        }));
}

GALLERY_SCREEN(BlackPearlItem) {
    const Node host = RowsHost("BLACK PEARLS");
    // The three shells close over their own number, taken by value because the loop's variable has
    // moved on by the time of a tap. Shell 0 uncovers the three picks, shells 1 and 2 a pearl.
    for (int shell = 0; shell < 3; ++shell) {
        const auto item = Instantiate<BlackPearlItem>(host.Get<Node>("rows"));
        item->button.OnClick(item->Guard([item = item.Get(), shell] {
            item->ToggleButtonInteractable(false);
            // The sprite is switched first, then the find is set active.
            item->ToggleSprite(false);
            (shell == 0 ? item->threePicks : item->pearl).SetActive(true);
        }));
    }
}
