#pragma once

#include "meta/minigames/picks/MinigamePrizes.h"
#include "shell/bases/MonoManager.h"

#include <climits>

/// What the pick games that the client scores itself share: a field of cells that each hold a prize as text.
template <class T>
class PickGameController : public MonoManager<T> {
public:
    /// Clears the game and switches it off: a new one needs `init` again.
    void Close() {
        static_cast<T*>(this)->Cleanup();
        this->SetActive(false);
    }

    static Weak<MinigamePrizes> PrizesOf(const Node& cell) { return cell.GetOrAddComponent<MinigamePrizes>(); }

protected:
    /// Takes the last entry only once it is alone; an empty pool gives an empty prize rather than a missing one.
    static std::string DrawFrom(std::vector<std::string>& pool);
    static void ClearPrizes(const std::vector<Node>& cells) {
        for (const Node& cell : cells)
            PrizesOf(cell)->SetGamePrize("");
    }
    /// The product of whole numbers, worked out wide so that no factor can overflow it.
    static double Product(std::initializer_list<double> factors) {
        double product = 1;
        for (const double factor : factors)
            product *= factor;
        return product;
    }
    /// A wide value held within the 32 bits that the game keeps.
    static int Narrow(double value) {
        return value >= INT_MAX ? INT_MAX : value <= INT_MIN ? INT_MIN : static_cast<int>(value);
    }
    static bool CoinFlip();
};

int RandomPoolIndex(int count);
bool RandomCoinFlip();

template <class T>
std::string PickGameController<T>::DrawFrom(std::vector<std::string>& pool) {
    if (pool.empty()) return "";
    const auto index = static_cast<size_t>(RandomPoolIndex(static_cast<int>(pool.size())));
    std::string drawn = std::move(pool[index]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

template <class T>
bool PickGameController<T>::CoinFlip() {
    return RandomCoinFlip();
}
