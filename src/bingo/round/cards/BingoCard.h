#pragma once

#include "bingo/round/cards/BingoCell.h"
#include "core/DateTime.h"

class BingoCard : public Component {
public:
    static constexpr int side = 5;
    static constexpr int centre = 12;

    static bool IsWellFormed(const BingoMatrix& numbers);

    /// `card` counts from 1, and the numbers must be well formed.
    void Init(int card, const BingoMatrix& numbers, const Sprite& border,
              const std::vector<BingoDetailsHotSquareDataModel>& hotSquares);
    void Reset();
    /// The complete lines. It also shows or hides the bingo button.
    std::vector<int> CheckCard();
    void Bingo();
    void SetBingo(bool silent);

    bool isUse() const { return holder.ActiveSelf(); }
    bool isBingo() const { return m_bingo; }

    Node holder{this, "holder"};
    /// Column by column, each from the top.
    const std::vector<Weak<BingoCell>> cells = Field("cells");
    Button bingoButton{this, "bingoButton", &BingoCard::Bingo};

private:
    BingoMatrix DaubedMatrix() const;
    void Refuse();

    /// Shared, so that cards that win together celebrate once.
    static inline DateTime LastBingo;

    Image cardBorder{this, "cardBorder"};
    Node bingoObj{this, "bingoObj"};
    int m_card = 0;
    bool m_bingo = false;
};
