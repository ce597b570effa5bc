#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// A number in the header that counts up or down to a balance.
class BalanceCounter : public Component {
public:
    using Reader = std::function<int64_t()>;

    /// A rise waits for the flying icons to land; a fall starts at once. Nothing counts from 0.
    void Show(Reader balance, bool animate);

protected:
    /// Replaces a running count, and ends on what `balance` is by then.
    void Count(Reader balance, float delay, float seconds);
    void Settle(int64_t amount);

    int64_t m_shown = 0;

private:
    void Write(int64_t amount);

    Label label{this, "label"};
};
