#pragma once

#include "engine/Component.h"

/// Destroys the rows beyond the first `count`.
template <class Row>
void TrimRows(std::vector<Weak<Row>>& rows, size_t count) {
    for (; rows.size() > count; rows.pop_back())
        rows.back()->GetNode().Destroy();
}
