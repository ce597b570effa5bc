/*
 * Gathers a tutorial's texts, asking the remote settings for each slot.
 */
#include "services/settings/RemoteSettings.h"
#include "tutorials/TutorialOverlay.h"

std::vector<std::string> TutorialTexts::Build(std::string_view section, const std::vector<std::string>& defaults,
                                              bool shouldDisplayCash, std::string_view placement) {
    std::vector<std::string> texts;
    texts.reserve(defaults.size());
    // Empty defaults are passed on too, so that each index still matches its screen number.
    for (int slot = 0; slot < std::ssize(defaults); ++slot)
        texts.push_back(RemoteSettings::FTUEScreenText(section, slot, shouldDisplayCash, defaults[slot], placement));
    return texts;
}
