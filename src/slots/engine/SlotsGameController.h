#pragma once

#include "shell/bases/MonoManager.h"
#include "slots/engine/SlotsStripDataHolder.h"
#include "slots/engine/Theme.h"

struct ActiveTournamentDataModel;

// TODO(slots): the bodies.
class SlotsGameController : public MonoManager<SlotsGameController> {
public:
    /// Whether a machine is open. The controller itself outlives every machine.
    static bool IsLoaded() { return Instance() && Instance()->IsActive(); }
    /// For a popup that may open over a machine: keeps it from spinning on, or lets it go. Nothing without one.
    static void HoldIfLoaded(bool held) {
        if (IsLoaded()) Instance()->SetIsInBonusOverlay(held);
    }

    /// Opens `Profile::CurrentTheme`, whose art must be loaded, behind the loading screen.
    void Init(std::shared_ptr<const ActiveTournamentDataModel> /*tournamentDetails*/ = nullptr) {}
    void Close() {}

    /// Takes the HUD's bet and spins; while a popup holds the machine, as soon as it lets go.
    void CoroutineSpinWheel() {}
    /// From the start of a spin until the player has the controls back, through free spins and auto spin.
    bool IsSpinning() const { return false; }

    void ApplyBonusWin(int /*p_multiplier*/, int64_t /*p_add*/) {}
    void ApplyCashWin() {}
    void AddFreeSpin(int /*p_val*/) {}
    void ResumeMusic() {}
    void ShowLine(int /*p_index*/) {}

    bool IsInBonusOverlay() const { return m_bIsInBonusOverlay; }
    void SetIsInBonusOverlay(bool held) { m_bIsInBonusOverlay = held; }
    int BonusCounter() const { return 0; }
    int ScatterCounter() const { return 0; }
    int FreeSpinCounter() const { return 0; }
    ThemeType CurrentThemeType() const { return ThemeType::Normal; }

    SlotsStripDataHolder m_dataHolder;
    /// The prize on the jackpot symbols: "CASH", "VIP", "BINGO_P_CARD", or anything else for none.
    std::string jackpotShowType;
    /// Dollars, VIP days or golden tickets.
    int jackpotShowValue = -1;
    /// The coins that the wallet is set to when this spin ends. Whatever is paid in the meantime must be added here.
    int64_t m_enforceCur3 = 0;

private:
    bool m_bIsInBonusOverlay = false;
};
