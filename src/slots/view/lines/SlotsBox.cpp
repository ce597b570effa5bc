/*
 * Looks up the line and reel in a table and turns the effect by the sign of its horizontal scale.
 */
#include "slots/view/lines/SlotsBox.h"

namespace {

/// For each line, an M on the reels where its box is mirrored.
constexpr std::string_view mirroring[] = {
    "-M-M-", "-M-M-", "-M-M-", "MMM--", "---MM", "--M--", "MM-MM", "-MM-M", "M--M-", "--MM-",
    "MM---", "MM-M-", "--M--", "MMMMM", "-----", "M---M", "-MM-M", "-MM-M", "M--M-", "MM---",
    "---MM", "-----", "-----", "--M--", "--M--", "-----", "MM-M-", "-M--M", "M-MMM", "--M-M",
};

} // namespace

void SlotsBox::ShowBox(int p_lineNumber, int p_column) {
    if (p_lineNumber < 0 || p_lineNumber >= std::ssize(mirroring)) return;
    const std::string_view reels = mirroring[p_lineNumber];
    if (p_column >= 0 && p_column < std::ssize(reels)) FlipBox(reels[p_column] == 'M');
}

void SlotsBox::FlipBox(bool m_value) {
    // Set outright rather than multiplied, so repeating a call changes nothing.
    const Vector2 scale{m_value ? -1.0f : 1.0f, 1};
    m_parentFx.SetScale(scale);
    for (const Node& part : m_childFx.Children())
        part.SetScale(scale);
}
