/*
 * Empties a tab's holder and refills it through the derived tab's Load; RefreshHolder then ends
 * the screen's wait.
 */
#include "social/inbox/InboxTab.h"

#include "social/inbox/InboxOverlay.h"

void InboxTab::Rebuild() {
    Clear();
    if (IsActive()) StartRoutine(Load());
}

void InboxTab::Clear() {
    // A load left running would go on adding rows to the emptied holder.
    StopAllRoutines();
    emptyMarker.SetActive(false);
    for (const Node& row : holder.Children())
        row.DestroyNow();
}

Weak<InboxOverlay> InboxTab::Screen() const {
    return GetNode().GetComponentInParent<InboxOverlay>();
}

void InboxTab::RefreshHolder(bool isEmpty) const {
    Screen()->EndLoading();
    emptyMarker.SetActive(isEmpty);
}
