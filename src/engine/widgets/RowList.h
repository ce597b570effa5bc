#pragma once

#include "engine/widgets/ScrollView.h"

/// A `RowList`: a list of any length that builds only the rows in view. Rows come and go as it scrolls, so they keep
/// no state of their own and nothing holds on to them.
class RowList : public ScrollView {
public:
    RowList(Component* owner, std::string_view field) : ScrollView(owner, field) {
        On("slotAdded", owner->Guard([list = Node(*this), build = m_build] {
            Call(*build, list.Get<Node>("newSlot"), list.Get<int>("newIndex"));
        }));
    }

    /// Replaces the rows. Each is a `Row` built from its own template and handed to `fill` with its index.
    template <class Row>
    void Show(int count, std::function<void(Row&, int index)> fill) const {
        Clear();
        *m_build = [fill](const Node& slot, int index) { fill(*Instantiate<Row>(slot), index); };
        Set("rowCount", count);
    }
    void Clear() const { Set("rowCount", 0); }

private:
    using Build = std::function<void(const Node& slot, int index)>;
    std::shared_ptr<Build> m_build = std::make_shared<Build>();
};
