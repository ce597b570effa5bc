#pragma once

#include "bingo/data/BingoListModels.h"
#include "shell/bases/MonoManager.h"

// TODO(bingo): the rest of the class.
class BingoDataManager : public MonoManager<BingoDataManager> {
public:
    bool BingoNeedsRefresh() { return false; }
    bool BingoTournamentNeedsRefresh() { return false; }
    bool BingoTournamentLeaderboardNeedsRefresh() { return false; }
    Routine UpdateBingoRoundsAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    Routine UpdateBingoTournamentsAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    std::shared_ptr<BingoItemDataModel> GetLiveBingoRound() const { return nullptr; }
    std::shared_ptr<BingoItemDataModel> GetBingoRoundWithShortCode(const std::string& /*reportingShortCode*/,
                                                                   const std::string& /*shortCode*/) const {
        return nullptr;
    }
    std::vector<std::shared_ptr<BingoTournamentItemDataModel>> GetActiveBingoTournaments() const { return {}; }
    void InitBingo(const BingoDataModel& /*bingo*/) {}
    void InitBingoTournaments(const std::vector<std::shared_ptr<BingoTournamentItemDataModel>>& /*list*/) {}
    struct BingoCardLimitDataModel {
        int pCardCap = 0;
    };

    int NumberOfPrizeRoundCards() const { return 0; }

    BingoCardLimitDataModel cardLimits;
    void AddCards(int /*cards*/) {}
    bool BingoHistoryNeedsRefresh() { return true; }
    Routine UpdateBingoHistoryAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    void InitBingoHistory(const std::vector<BingoHistoryItemDataModel>& list) { bingoHistory = list; }
    std::vector<BingoHistoryItemDataModel> bingoHistory;
    const std::vector<BingoHistoryItemDataModel>& BingoHistory() const { return bingoHistory; }
    bool BingoTournamentHistoryNeedsRefresh() { return true; }
    Routine UpdateBingoTournamentHistoryAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    void InitBingoTournamentHistory(const std::vector<BingoTournamentHistoryItemDataModel>& list) {
        bingoTournamentHistory = list;
    }
    std::vector<BingoTournamentHistoryItemDataModel> bingoTournamentHistory;
    const std::vector<BingoTournamentHistoryItemDataModel>& BingoTournamentHistory() const {
        return bingoTournamentHistory;
    }
    bool BingoWinnersNeedsRefresh() { return true; }
    Routine UpdateBingoWinnersAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    void InitBingoWinners(const std::vector<BingoWinnerItemDataModel>& list) { bingoWinners = list; }
    std::vector<BingoWinnerItemDataModel> bingoWinners;
    const std::vector<BingoWinnerItemDataModel>& BingoWinners() const { return bingoWinners; }
    bool BingoTournamentWinnersNeedsRefresh() { return true; }
    Routine UpdateBingoTournamentWinnersAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    void InitBingoTournamentWinners(const std::vector<BingoTournamentWinnerItemDataModel>& list) {
        bingoTournamentWinners = list;
    }
    std::vector<BingoTournamentWinnerItemDataModel> bingoTournamentWinners;
    const std::vector<BingoTournamentWinnerItemDataModel>& BingoTournamentWinners() const {
        return bingoTournamentWinners;
    }
    int ReportingShortCodeToIndex(const std::string& /*code*/) const { return 0; }
    Sprite ReportingShortCodeToIcon(const std::string& /*code*/) const { return Sprite::Named("icons/moneyball"); }
};
