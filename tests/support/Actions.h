#pragma once

#include "core/Uri.h"
#include "services/links/AppAction.h"

#include <gtest/gtest.h>

#include <span>

/// Reads each address with `read`, and checks that it gives the action beside it.
template <class Read>
void ExpectActions(std::span<const std::pair<const char*, AppAction>> cases, Read read) {
    for (const auto& [text, expected] : cases) {
        const std::optional<Uri> address = Uri::Parse(text);
        if (!address) {
            ADD_FAILURE() << text << " is no address.";
            continue;
        }
        EXPECT_EQ(read(*address), expected) << text;
    }
}
