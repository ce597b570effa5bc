#pragma once

#include "engine/Component.h"

// TODO(bingo): the rest of the class.
class BingoController : public Component {
public:
    void OnClickInfoTable() {}

    bool endGame = false;
};
