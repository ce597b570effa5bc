/*
 * Opens and closes a screen without knowing its class.
 */
#pragma once

class ICanvasInteractable {
public:
    virtual ~ICanvasInteractable() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};
