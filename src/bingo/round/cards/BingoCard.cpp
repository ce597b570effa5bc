/*
 * Lays out a card, finds its complete lines and carries a bingo call from the button to its
 * answer. The cells run down the columns, and the line table, the daubs sent and the hot squares'
 * lookup all rest on that order. `CheckCard` offers the button, `Bingo` posts the daubs, and the
 * reply leads to `SetBingo` or `Refuse`.
 */
#include "bingo/round/cards/BingoCard.h"

#include "bingo/round/BingoHUD.h"
#include "bingo/round/BingoHaptics.h"
#include "engine/world/Clock.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"

namespace {

constexpr int placeholderNumber = 99;
constexpr double celebrationSeconds = 3.25;
constexpr float cheerDelay = 1.7f;

// Each entry is a cell index, column * 5 + row.
constexpr int bingoLines[][BingoCard::side] = {
    {0, 1, 2, 3, 4},    {5, 6, 7, 8, 9},    {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24}, // columns
    {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21}, {2, 7, 12, 17, 22},   {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},   // rows
    {0, 6, 12, 18, 24}, {20, 16, 12, 8, 4}, {0, 4, 12, 20, 24}, // diagonals and corners
};

} // namespace

bool BingoCard::IsWellFormed(const BingoMatrix& numbers) {
    return numbers.size() == side && std::ranges::all_of(numbers, [](const auto& each) { return each.size() == side; });
}

// The matrix is indexed unchecked, so it must pass `IsWellFormed` first.
void BingoCard::Init(int card, const BingoMatrix& numbers, const Sprite& border,
                     const std::vector<BingoDetailsHotSquareDataModel>& hotSquares) {
    using HotSquare = BingoDetailsHotSquareDataModel;
    Reset();
    m_card = card;
    // Comes after the reset, which gives the centre a placeholder like the other cells.
    cells[centre]->BindFree();
    for (int index = 0; index < side * side; ++index) {
        if (index == centre) continue;
        // Index 7 is column 1, row 2. Locations count rows from 1, so its hot square is looked up
        // as column 1, row 3.
        const int column = index / side, row = index % side;
        cells[index]->BindData(this, {numbers[column][row], cells[index]->Type()});
        const auto square =
            std::ranges::find(hotSquares, HotSquare::IndicesToLocation(column, row + 1), &HotSquare::location);
        if (square != hotSquares.end() && !square->claimed && !square->Empty()) cells[index]->BindPrizeData(*square);
    }
    cardBorder.SetSprite(border);
}

void BingoCard::Reset() {
    m_bingo = false;
    bingoObj.SetActive(false);
    bingoButton.SetActive(false);
    // 99 is no ball's number, and the type is passed along because it cannot be derived from it.
    for (const auto& cell : cells)
        cell->BindData(this, {placeholderNumber, cell->Type()});
}

// Returns positions in `bingoLines`, and also shows or hides the button to match.
std::vector<int> BingoCard::CheckCard() {
    std::vector<int> complete;
    for (int line = 0; line < std::ssize(bingoLines); ++line)
        if (std::ranges::all_of(bingoLines[line], [this](int index) { return cells[index]->CountsForLine(); }))
            complete.push_back(line);

    const bool canCall = !complete.empty() && !m_bingo;
    // Pulses when the button is about to appear, not at each later check.
    if (canCall && !bingoButton.ActiveSelf()) Vibrate(&Haptics::MediumImpact);
    bingoButton.SetActive(canCall);
    return complete;
}

void BingoCard::Bingo() {
    // Blocks a second tap while the answer is awaited.
    bingoButton.SetInteractable(false);
    const bool hasLine = !CheckCard().empty();
    if (m_bingo || BingoHUD::IsTutorialRunning()) return;
    if (!hasLine) return Refuse();
    BingoHUD::Exist()->PostBingo(m_card, DaubedMatrix(),
                                 Guard([this](bool accepted) { accepted ? SetBingo(false) : Refuse(); }));
}

void BingoCard::SetBingo(bool silent) {
    m_bingo = true;
    bingoButton.SetActive(false);
    // A bingo soon after a celebrated one is shown quietly: of three at 0, 2 and 4 seconds, the
    // first and third are celebrated.
    if (!silent && (Clock::UtcNow() - LastBingo).TotalSeconds() > celebrationSeconds) {
        Vibrate(&Haptics::HeavyImpact);
        AudioManager::Instance()->PlaySound("bingoWin");
        AudioManager::Instance()->PlaySound("gen_youwin", false, cheerDelay);
        LastBingo = Clock::UtcNow();
    }
    bingoObj.SetActive(true);
}

// One inner list per column, with the free centre counted as daubed.
BingoMatrix BingoCard::DaubedMatrix() const {
    BingoMatrix daubed(side);
    for (int index = 0; index < side * side; ++index)
        daubed[index / side].push_back(index == centre || cells[index]->IsDaubed());
    return daubed;
}

void BingoCard::Refuse() {
    PromptOverlay::Instance()->Open("NICE TRY!", "No valid bingos on this card!");
    // Undoes the block set in `Bingo`, so the player can call again.
    bingoButton.SetInteractable(true);
}
