#pragma once

#include "engine/Component.h"

/// A chip on a blackjack table, known by its id.
class BJChip : public Component {
public:
    int id = 0;
};
