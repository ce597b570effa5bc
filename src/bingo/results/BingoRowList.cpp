#include "bingo/results/BingoRowList.h"

void BingoRowList::Clear() {
    // A row goes at the end of the frame; hidden now, it leaves the list's layout to the rows that replace it, so
    // that the list scrolls to where they will stand.
    for (; !m_rows.empty(); m_rows.pop_back()) {
        m_rows.back().item->GetNode().SetActive(false);
        m_rows.back().item->GetNode().Destroy();
    }
}

BingoWinnerItem& BingoRowList::Add(const Template& look) {
    m_rows.push_back({look.Instantiate<BingoWinnerItem>(m_parent), {}});
    return *m_rows.back().item;
}

Weak<BingoWinnerItem> BingoRowList::FirstOwn() const {
    const auto own = std::ranges::find_if(m_rows, [](const Row& row) { return row.item && row.item->IsOwn(); });
    return own == m_rows.end() ? Weak<BingoWinnerItem>() : own->item;
}

void BingoRowList::ShowWinners(const Template& look, const BingoProgressDataModel& record, int limit,
                               bool withMoneyballs) {
    for (int index = 0; index < limit && index < std::ssize(record.winnersList); ++index) {
        if (index == Count()) Add(look);
        const BingoProgressWinnerDataModel& winner = record.winnersList[index];
        const auto* moneyball = withMoneyballs ? record.MoneyballAt(index) : nullptr;
        const std::string content = ToJsonText(winner) + (moneyball ? ToJsonText(*moneyball) : "");
        if (std::exchange(m_rows[index].shown, content) != content)
            m_rows[index].item->Init(winner, index + 1, moneyball);
    }
}
