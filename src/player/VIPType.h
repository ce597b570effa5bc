#pragma once

/// Metals compare by value. `BASE` is a membership without a metal.
enum class VIPType { NONE = -1, BASE, BRONZE, SILVER, GOLD };
