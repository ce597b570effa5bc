/*
 * Keeps one callback per opening: confirming takes it out and runs it before closing, while
 * closing alone drops it.
 */
#include "meta/home/ShareRoomOverlay.h"

#include "shell/audio/AudioManager.h"

void ShareRoomOverlay::Open(const Sprite& p_room, Action p_callback, float p_closeDelay) {
    roomPreview.SetSprite(p_room);
    m_callback = std::move(p_callback);
    BaseOverlay::Open();
    // A timer left from an earlier opening would confirm this one.
    CancelInvoke();
    if (p_closeDelay != 0) Invoke("OnClickOkay", p_closeDelay, [this] { OnClickOkay(); });
}

void ShareRoomOverlay::OnClickOkay() {
    Call(Take(m_callback));
    Close();
}

void ShareRoomOverlay::Close() {
    if (IsClosing()) return;
    m_callback = nullptr;
    AudioManager::PlayDefaultTapSound();
    BaseOverlay::Close();
}
