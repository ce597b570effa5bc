#pragma once

#include "engine/Widgets.h"

class InboxOverlay;

/// One tab of the inbox screen. Its rows are the children of `holder`.
class InboxTab : public Component {
public:
    /// Only clears a tab that is not the current one.
    void Rebuild();
    /// Also stops a load that is under way.
    void Clear();

protected:
    virtual Routine Load() = 0;

    Weak<InboxOverlay> Screen() const;
    /// Ends the wait, and says so if there is nothing to show.
    void RefreshHolder(bool isEmpty) const;

    template <class Row>
    std::vector<Weak<Row>> Rows() const {
        return holder.GetComponentsInChildren<Row>();
    }

    Node holder{this, "holder"};

private:
    Node emptyMarker{this, "emptyMarker"};
};
