/*
 * Registers components in static members, so that other code can reach them without holding a
 * reference, and moves three of them under the persistent node. The weak references stay empty
 * until the item's create, start or enable callback has run, so readers must test them first. The
 * remaining classes carry settings or apply fixed values when called.
 */
#pragma once

#include "engine/Diagnostics.h"
#include "engine/world/Scenes.h"
#include "shell/effects/Effect.h"

// Behaviours that only mark or set up their object.

class AppMenu : public Component {
public:
    static inline Weak<AppMenu> instance;
    static inline std::string UserName = "Anonymous";

    void ShowPromotion() {}

private:
    void OnCreate() override {
        // There is no test for an earlier one, so the reference names the menu created last.
        instance = this;
        GetNode().SetParent(Scenes::Persistent());
    }
    void OnStart() override { Console::Write(Console::LogType::Log, "AppMenu"); }
};

/// The first one outlives every scene load, and later ones remove themselves.
class DontDestroy : public Component {
public:
    static inline Weak<DontDestroy> instance;

private:
    void OnStart() override {
        // The reference is weak, so once the first one is gone, the next to start can take its
        // place.
        if (instance) return GetNode().Destroy();
        instance = this;
        GetNode().SetParent(Scenes::Persistent());
    }
};

class InfoViewPanel : public Component {
public:
    // Starts as true, so it reads as shown even before a panel has been enabled.
    static inline bool g_fShow = true;

private:
    void OnCreate() override { GetNode().SetParent(Scenes::Persistent()); }
    void OnEnable() override { g_fShow = true; }
    void OnDisable() override { g_fShow = false; }
};

class MenuPanelView : public Component {
public:
    static inline Weak<MenuPanelView> Instance;

private:
    // Disabling does not clear this, so it names the panel enabled last, which may be hidden by
    // now.
    void OnEnable() override { Instance = this; }
};

class InitPrizeText : public Effect {
public:
    void SetText() { component.SetText("You win XXXX prize! Collect them all"); }

private:
    Label component = Setting("component", Label());
};

class SellPrize : public Effect {
public:
    int Type = Setting("type", 0);
    int SubType = Setting("subType", 0);

    void SetPress() {}
};

class CorvaneCasinoCanvasSetup : public Component {
public:
    /// Every `Overlay` already has the standard scale; only its group's switches can stray.
    void ResetToCorvaneCasinoSetup() {
        GetNode().SetAlpha(1);
        GetNode().SetInteractable(true);
        GetNode().SetBlocksInput(true);
    }
};
