/*
 * Keeps the gallery's entries in one list sorted by name, and opens them in a pilot's app. Entries
 * made with the header's macros add themselves during static initialisation, before any lookup
 * from main. Showing one loads the app, runs the entry, waits, and then checks what is on screen.
 */
#include "tools/gallery/Gallery.h"

#include "shell/startup/GameLoader.h"

#include <algorithm>

namespace {

constexpr double settleSeconds = 0.7;

// Built on first use, so it is ready for another file's static initialiser, whatever order those
// run in.
std::vector<Gallery::Entry>& Registry() {
    static std::vector<Gallery::Entry> entries;
    return entries;
}

} // namespace

const std::vector<Gallery::Entry>& Gallery::Entries() {
    return Registry();
}

const Gallery::Entry& Gallery::Find(const std::string& name) {
    const auto entry = std::ranges::find(Entries(), name, &Entry::name);
    if (entry == Entries().end()) throw std::invalid_argument("The gallery has no " + name + ".");
    return *entry;
}

void Gallery::Launch(Pilot& pilot, const Entry& entry) {
    if (*entry.stage != '\0') pilot.Stage(entry.stage);
    pilot.LaunchAndLoad();
}

void Gallery::Show(Pilot& pilot, const Entry& entry) {
    Launch(pilot, entry);
    entry.open(pilot);
    pilot.Wait(settleSeconds);
    // ShopOverlay_Vip gives ShopOverlay; a name without an underscore is kept whole.
    const std::string className = entry.name.substr(0, entry.name.find('_'));
    if (!pilot.Sees(className) && !pilot.Sees(entry.name)) pilot.Fail("The entry did not open a " + className + ".");
}

bool Gallery::Add(Entry entry) {
    Registry().insert(std::ranges::upper_bound(Registry(), entry.name, {}, &Entry::name), entry);
    return true;
}

Node Gallery::ListOfRows(const std::string& title) {
    const Node list = Template::FromSource(R"(
        Popup {
            property alias rows: rows
            panelWidth: 1500
            Column { id: rows; spacing: 20; Layout.fillWidth: true }
        })")
                          .Instantiate(GameLoader::Instance()->GetNode());
    list.Set("title", title);
    return list.Get<Node>("rows");
}
