#pragma once

#include "shell/bases/BaseOverlay.h"

/// Only remembers a machine: downloads start without asking.
class DownloadThemePrompt : public BaseOverlay<DownloadThemePrompt> {
public:
    using BaseOverlay::Open;
    void Open(int p_theme) { m_theme = p_theme; }

    int m_theme = 0;
};
