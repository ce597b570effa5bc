#pragma once

// All that an area needs. docs/sandbox.md shows how to write one.

#include "sandbox/players/Claims.h"
#include "sandbox/players/Levels.h"
#include "sandbox/players/Player.h"
#include "sandbox/players/Prize.h"
#include "sandbox/players/Regulars.h"
#include "sandbox/world/Refusal.h"
#include "sandbox/world/Registry.h"

#include <fmt/format.h>

/// Starts the block in which an area adds its routes and hooks to `area`.
#define SANDBOX_AREA(Name)                                                                                             \
    static void Add##Name##Area(::sandbox::Registry& area);                                                            \
    [[maybe_unused]] static const bool is##Name##Enrolled = ::sandbox::Registry::Enrol(#Name, Add##Name##Area);        \
    static void Add##Name##Area(::sandbox::Registry& area)
