/*
 * Shows one page of the pay table at a time and turns the top bar's buttons off while open.
 * Opening resets the scroll but keeps the page; Initialize goes back to page 1.
 */
#include "meta/legacy/tables/poker/VPInfoTable.h"

#include "lobby/topbar/TopBarHUD.h"

namespace {

void EnableTopBar(bool enable) {
    if (const auto topBar = TopBarHUD::Exist()) topBar->EnableButtons(enable);
}

} // namespace

void VPInfoTable::UpdatePage() {
    m_page.SetText(std::to_string(m_currentPage) + " / " + std::to_string(pageCount));
    // Pages count from 1 and the list from 0, so page 2 shows entry 1.
    for (size_t page = 0; page < m_pages.size(); ++page)
        m_pages[page].SetActive(static_cast<int>(page) + 1 == m_currentPage);
}

void VPInfoTable::Open() {
    SetActive(true);
    m_scrollView.SetVerticalPosition(1);
    UpdatePage();
    EnableTopBar(false);
}

void VPInfoTable::Close() {
    SetActive(false);
    EnableTopBar(true);
}

void VPInfoTable::Initialize() {
    // This also turns the top bar's buttons on.
    Close();
    m_scrollView.SetVerticalPosition(1);
    m_currentPage = 1;
    UpdatePage();
}

void VPInfoTable::Previous() {
    if (m_currentPage > 1) --m_currentPage;
    UpdatePage();
}

void VPInfoTable::Next() {
    if (m_currentPage < pageCount) ++m_currentPage;
    UpdatePage();
}
