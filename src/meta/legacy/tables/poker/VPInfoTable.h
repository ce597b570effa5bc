#pragma once

#include "engine/Widgets.h"

/// The two pages of a video-poker pay table. While it is open the top bar's buttons are off.
class VPInfoTable : public Component {
public:
    void Initialize();
    void Open();
    void Close();
    void Previous();
    void Next();
    void UpdatePage();
    int CurrentPage() const { return m_currentPage; }

private:
    static constexpr int pageCount = 2;

    Label m_page{this, "m_page"};
    ScrollView m_scrollView{this, "m_scrollView"};
    std::vector<Node> m_pages = Field("m_pages");
    int m_currentPage = 1;
    int m_maxPage = pageCount;
    Button previousButton{this, "previousButton", &VPInfoTable::Previous};
    Button nextButton{this, "nextButton", &VPInfoTable::Next};
    Button closeButton{this, "closeButton", &VPInfoTable::Close};
};
