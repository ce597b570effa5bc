#pragma once

#include "tools/pilot/Pilot.h"

/// Every screen, with a way to open it on sample data. The entries are in screens/, a file for each area:
///
///     GALLERY_SCREEN(PromptOverlay) {
///         PromptOverlay::Instance()->Open("SPIN FAILED", "Please try again.");
///     }
///
/// An entry runs in a loaded app, as the veteran player, and may use `pilot`. It is named after its class; a second
/// state of a screen adds a suffix (`ShopOverlay_Vip`). A test opens every entry and fails on any fault.
/// `GALLERY_DEVELOPMENT_SCREEN` runs its entry in a development build. An entry opens its screen as the game does,
/// by the player's taps or the game's own call, on data staged in the sandbox; what the login must bring is staged
/// before the app starts, with `GALLERY_STAGED_SCREEN(Name, R"({"sandbox": {...}})")`.
namespace Gallery {

struct Entry {
    std::string name;
    void (*open)(Pilot& pilot);
    bool development = false;
    /// Pilot orders given before the app starts; empty for none.
    const char* stage = "";
};

/// By name.
const std::vector<Entry>& Entries();
/// Throws when there is none.
const Entry& Find(const std::string& name);

/// Stages what the entry's login must bring, and loads the app.
void Launch(Pilot& pilot, const Entry& entry);
/// Loads the app, opens the entry and lets it settle. Fails unless its class is then shown.
void Show(Pilot& pilot, const Entry& entry);

bool Add(Entry entry);

/// For a row that no screen of the game shows: a list of its own, as wide as a list, whose rows it returns.
Node ListOfRows(const std::string& title);

} // namespace Gallery

#define GALLERY_ENTRY(Name, development, stage)                                                                        \
    static void Open##Name(Pilot& pilot);                                                                              \
    [[maybe_unused]] static const bool added##Name = Gallery::Add({#Name, Open##Name, development, stage});            \
    static void Open##Name([[maybe_unused]] Pilot& pilot)

#define GALLERY_SCREEN(Name) GALLERY_ENTRY(Name, false, "")
#define GALLERY_STAGED_SCREEN(Name, stage) GALLERY_ENTRY(Name, false, stage)
#define GALLERY_DEVELOPMENT_SCREEN(Name) GALLERY_ENTRY(Name, true, "")
