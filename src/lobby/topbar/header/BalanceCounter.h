#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <optional>

/// A number in the header that counts up or down to a balance.
class BalanceCounter : public Component {
public:
    /// None while the balance is not known.
    using Reader = std::function<std::optional<int64_t>()>;

    /// A rise waits for the flying icons to land; a fall starts at once. Nothing counts from 0, nor from a blank, so
    /// that no other number passes by on the way to a balance that becomes known. A balance not known shows nothing.
    void Show(Reader balance, bool animate);

protected:
    /// Replaces a running count, and ends on what `balance` is by then.
    void Count(Reader balance, float delay, float seconds);
    void Settle(std::optional<int64_t> amount);

    /// None while the label is blank.
    std::optional<int64_t> m_shown = 0;

private:
    void Write(std::optional<int64_t> amount);

    Label label{this, "label"};
};
