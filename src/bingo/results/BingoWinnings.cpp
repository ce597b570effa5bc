#include "bingo/results/BingoWinnings.h"

#include "lobby/topbar/TopBarHUD.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"

namespace BingoWinnings {
namespace {

/// Null for another player's win.
const PrizeDataModel* OwnPrize(const BingoProgressWinnerDataModel& winner) {
    return winner.prize && winner.playerId == PlayerDataManager::Instance()->PlayerId() ? &*winner.prize : nullptr;
}

const Payment::Pending pending{"Bingo Results", "Your bingo prize is pending, you'll receive it at a later time."};

/// The coins and diamonds of the player's own bingos, which the wallet takes whole or not at all. Their golden
/// tickets come with the lists.
Payment PaymentOf(const BingoProgressDataModel& record) {
    Payment payment;
    for (const BingoProgressWinnerDataModel& winner : record.winnersList)
        if (const PrizeDataModel* own = OwnPrize(winner)) payment.Add({.coins = own->cur3, .diamonds = own->cur4});
    return payment;
}

} // namespace

bool Total::NeedsFulfillment() const {
    // Cash that cannot be read is still cash to fulfil, whose claim says that it is pending.
    return prize.cur1.Spoilt() || prize.cur1.Number() > 0.f ||
           std::ranges::count(prize.Items(), "VIP", &Cur10DataModel::type) > 0;
}

Total Tally(const BingoItemDataModel& round, const BingoProgressDataModel& record, const PrizeDataModel& hotSquares) {
    Total total;
    total.prize.MakeCopy(hotSquares);
    // Of bingos that the wallet would refuse nothing shows; `Credit` says that they are pending.
    const bool paid = PaymentOf(record).Fits();
    for (size_t index = 0; index < record.winnersList.size(); ++index) {
        const BingoProgressWinnerDataModel& winner = record.winnersList[index];
        const PrizeDataModel* own = OwnPrize(winner);
        if (!own) continue;
        const auto add = [&](const PrizeDataModel& prize) {
            total.prize.AddToPrize(prize);
            EventManager::Instance()->Record_Bingo_WinPrize(round.reportingShortCode, round.bingoId,
                                                            static_cast<int>(index) + 1, prize);
        };
        total.pending = !paid;
        if (paid) add(*own);
        if (paid && !winner.bingoTournamentData.empty())
            total.prize.cur5 =
                Together(total.prize.cur5, Amount<int>(winner.bingoTournamentData.front().pointsThisBingo));
        if (const auto* moneyball = record.MoneyballAt(index); moneyball && moneyball->prize) {
            add(*moneyball->prize);
            total.showCashAmount = false;
        }
    }
    return total;
}

void Credit(const BingoProgressDataModel& record, bool countsForTournament) {
    PaymentOf(record).Pay(pending, [&record, countsForTournament] {
        const auto player = PlayerDataManager::Instance();
        const auto bar = TopBarHUD::Instance();
        for (const BingoProgressWinnerDataModel& winner : record.winnersList) {
            const PrizeDataModel* own = OwnPrize(winner);
            if (!own) continue;
            const PrizeDataModel& prize = *own;
            // Entries that cannot be read are none to show; the next refresh of them brings what the backend holds.
            if (const auto entries = prize.cur2.Number(); entries > 0) {
                player->AddEntries(*entries);
                bar->SpawnEntryWithToast(*entries, *entries, 0);
            }
            // Paid, so they can be read.
            if (const int64_t coins = *prize.cur3.Number(); coins > 0) bar->SpawnCoinWithToast(coins);
            if (const int diamonds = *prize.cur4.Number(); diamonds > 0) bar->SpawnDiamondWithToast(diamonds);
            // Totals that cannot be read whole leave the player's as they were.
            if (countsForTournament && AreTotalsKnown(winner.bingoTournamentData))
                player->SetTournamentPoints(winner.bingoTournamentData);
        }
    });
}

} // namespace BingoWinnings
