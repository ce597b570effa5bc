/*
 * Shows one page at a time and keeps the top bar's buttons off while open. Close only deactivates
 * the node; OnDisable is what switches the buttons back on.
 */
#include "bingo/round/panels/InfoTable.h"

#include "lobby/topbar/TopBarHUD.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/DebugUtil.h"

void InfoTable::Open() {
    OpenPage(1);
    TopBarHUD::Instance()->EnableButtons(false);
    SetActive(true);
}

void InfoTable::Close() {
    AudioManager::PlayDefaultTapSound();
    SetActive(false);
}

void InfoTable::OnDisable() {
    if (const auto bar = TopBarHUD::Exist()) bar->EnableButtons(true);
}

void InfoTable::OpenPage(int page) {
    AudioManager::PlayDefaultTapSound();
    const int pages = static_cast<int>(m_pages.size());
    if (pages == 0) return DebugUtil::LogMessage("No available pages.", Console::LogType::Error);
    // A refused page leaves the current one showing and m_currentPage unchanged, so Next and
    // Previous still step from it.
    if (page < 1 || page > pages) return DebugUtil::LogMessage("Page out of index range.", Console::LogType::Error);

    m_previousBtn.SetActive(page > 1);
    m_nextBtn.SetActive(page < pages);
    ::SetActive(m_pages, false);
    m_pages[page - 1].SetActive(true);
    m_currentPage = page;
}
