#pragma once

#include "engine/Component.h"

// TODO(bingo): the rest of the class.
class BingoController : public Component {
public:
    void QueryBingoProgress(bool /*showErrorPrompts*/, bool /*handleErrors*/) {}
    /// The results controller's `resultsLocalOnly`.
    bool ResultsAreLocalOnly() const { return false; }
    void OnClickInfoTable() {}

    bool endGame = false;
};
