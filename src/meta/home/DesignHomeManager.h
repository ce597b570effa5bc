#pragma once

#include "engine/Sprite.h"
#include "shell/bases/MonoManager.h"

enum class FurnitureClass;
enum class FurnitureType;

// TODO(meta): the rest of the class.
class DesignHomeManager : public MonoManager<DesignHomeManager> {
public:
    Routine GetAssetBundleRoutine() { co_return; }
    Routine UpdateFurnitureCountRoutine() { co_return; }
    Routine UpdateFurnitureHistoryRoutine() { co_return; }
    std::string GetFurnitureFullName(FurnitureType /*p_type*/, FurnitureClass /*p_class*/) const { return {}; }
    Sprite GetFurnitureIcon(FurnitureType /*p_type*/, FurnitureClass /*p_class*/) const { return {}; }
    void AddFurniture(FurnitureType /*p_type*/, FurnitureClass /*p_class*/, int /*p_count*/) {}
};
