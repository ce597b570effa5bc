#pragma once

#include "bingo/data/BingoListModels.h"
#include "bingo/round/BingoModel.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

class BingoCard;

class BingoCell : public Component {
public:
    /// Clears all that the last round left on the cell.
    void BindData(Weak<BingoCard> parent, const BingoModel& ball);
    void BindFree();
    void BindPrizeData(const BingoDetailsHotSquareDataModel& prize);

    void OnCellPressed();
    /// Does nothing a second time, so a hot square is claimed once.
    void DaubCell(bool silent);
    void DaubHintCell();

    const BingoModel& Model() const { return m_model; }
    B_ModelType Type() const { return m_type; }
    bool IsDaubed() const { return m_isDaubed; }
    /// Its number has been called.
    bool isDrawn() const { return m_isDrawn; }
    void SetIsDrawn(bool p_drawn) { m_isDrawn = p_drawn; }
    bool CountsForLine() const { return m_type == B_ModelType::SPECIAL || (m_isDrawn && m_isDaubed); }

private:
    void OnCreate() override;
    void SetDaubed(bool daubed);

    BingoModel m_model;
    Weak<BingoCard> parentCard;
    std::optional<BingoDetailsHotSquareDataModel> m_prize;
    B_ModelType m_type = static_cast<B_ModelType>(GetNode().Get<int>("m_type"));
    Label m_valueText{this, "m_valueText"};
    Node m_hint{this, "m_hint"};
    Node m_free{this, "m_free"};
    Image m_prizeIcon{this, "m_prizeIcon"};
    bool m_isDaubed = false;
    bool m_isDrawn = false;
};
