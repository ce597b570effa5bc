#pragma once

#include "meta/home/widgets/DesignHomeHistoryItem.h"

/// A row of miniature rooms, as many as its template has.
class DesignHomeHistoryFooter : public Component {
public:
    /// The player's rooms, newest first.
    void Open();
    void OpenCatalogue();
    void Close() { SetActive(false); }

private:
    std::vector<Weak<DesignHomeHistoryItem>> m_items = Field("m_items");
};
