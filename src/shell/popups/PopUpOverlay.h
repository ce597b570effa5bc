#pragma once

#include "player/collections/CollectiblesType.h"
#include "shell/bases/BaseOverlay.h"

/// Coins and diamonds for a finished collection or a doubled reward. No screen opens it at present.
class PopUpOverlay : public BaseOverlay<PopUpOverlay> {
public:
    // These show, and later pay, twice what they are given.
    void OpenSuccess(uint64_t p_coins, int p_diamonds);
    void OpenSuccess(uint64_t p_coins);

    void OpenCollection(CollectiblesType collectionTitle, uint64_t p_coins);

    /// Pays the player.
    void AnimateCoins();
    void OnClickClaim();
    void OnClickAd();

private:
    void Show(uint64_t amount, bool isCollection);
    void OnAdEnded(bool success);

    Node diamondIcon{this, "diamondIcon"};
    Label coinTxt{this, "coinTxt"};
    Label diamondTxt{this, "diamondIcon"};
    Label titleTxt{this, "titleTxt"};
    const std::vector<Node> collectionParent = Field("collectionParent");
    const std::vector<Node> successParent = Field("successParent");
    Button multiplierRewardParent{this, "multiplierRewardParent", &PopUpOverlay::OnClickAd};
    Button claim{this, "claim", &PopUpOverlay::AnimateCoins};
    Button closeButton{this, "closeButton", &PopUpOverlay::OnClickClaim};

    bool withDiamonds = false;
    uint64_t coins = 0;
    int diamonds = 0;
    CollectiblesType collectible = CollectiblesType::Cards;
};
