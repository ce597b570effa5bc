#pragma once

#include "engine/Widgets.h"

/// The machine's help pages: pays, features, cash prizes, the piggy bank and the paylines.
class SlotsPaytable : public Component {
public:
    enum Page { Pays, Features, CashPrizes, PiggyBank, Paylines };

    /// Fills every page for the loaded machine.
    void Init();
    void OnGoToPage(int pageIndex);
    void OnLeftClick() { Turn(-1); }
    void OnRightClick() { Turn(1); }
    void OnCloseClick();

private:
    void OnEnable() override { OnGoToPage(Pays); }
    void Turn(int step);
    /// Shows the current page's contents.
    void UpdateDisplay();
    void SetPayoutDescription();
    void SetBonusDescription();
    void SetCashPrizes();

    Button m_left{this, "m_left", &SlotsPaytable::OnLeftClick};
    Button m_right{this, "m_right", &SlotsPaytable::OnRightClick};
    Button closeButton{this, "closeButton", &SlotsPaytable::OnCloseClick};
    /// By `SlotSymbol`, from Diamond to Ten.
    std::vector<Node> m_cells = Field("m_cells");
    Node features{this, "features"};
    Node cashPrizes{this, "cashPrizes"};
    int m_displayIndex = Pays;
};
