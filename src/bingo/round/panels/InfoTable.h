#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// The rules of bingo, a page at a time.
class InfoTable : public Component {
public:
    void Open();
    void Close();
    void Next() { OpenPage(m_currentPage + 1); }
    void Previous() { OpenPage(m_currentPage - 1); }
    /// From 1.
    void OpenPage(int page);

private:
    /// Also when the whole game screen goes, which would otherwise leave the top bar switched off.
    void OnDisable() override;

    const std::vector<Node> m_pages = Field("m_pages");
    Button m_previousBtn{this, "m_previousBtn", &InfoTable::Previous};
    Button m_nextBtn{this, "m_nextBtn", &InfoTable::Next};
    Button m_closeBtn{this, "m_closeBtn", &InfoTable::Close};
    int m_currentPage = 1;
};
