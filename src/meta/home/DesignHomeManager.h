#pragma once

#include "backend/models/FurnitureModels.h"
#include "shell/assets/AssetBundle.h"
#include "shell/bases/MonoManager.h"

/// The player's furniture and rooms, which live in their record, and the names and pictures of every piece.
class DesignHomeManager : public MonoManager<DesignHomeManager> {
public:
    using SubmitResult = AWSResponseModels::FurnitureSubmitDataModel;
    /// The result is empty on failure.
    using SubmitCallback = std::function<void(bool success, const SubmitResult& data)>;

    static constexpr const char* BUNDLE_PATH = "Assets/_Casino/Art/Sprites/DesignHome/";
    static constexpr const char* RESOURCE_PATH = "DesignHome/";

    /// Ignores a piece that does not exist.
    void AddFurniture(FurnitureType p_type, FurnitureClass p_class, int p_count);
    /// May go below 0.
    void DeductFurniture(FurnitureType p_type, FurnitureClass p_class, int p_count);
    int GetFurnitureCount(FurnitureType p_type, FurnitureClass p_class) const;

    // All are empty for a piece that does not exist.
    /// As it stands in the room.
    Sprite GetFurnitureSprite(FurnitureType p_type, FurnitureClass p_class);
    /// Needs no bundle.
    Sprite GetFurnitureIcon(FurnitureType p_type, FurnitureClass p_class) const;
    std::string GetFurnitureName(FurnitureClass p_class) const;
    std::string GetFurnitureFullName(FurnitureType p_type, FurnitureClass p_class) const;
    std::string GetFurnitureDescription(FurnitureType p_type, FurnitureClass p_class) const;
    /// Empty for a holiday set.
    std::string GetSetName(FurnitureType p_type) const;

    /// One of the permanent styles.
    FurnitureType GetRandomFurnitureType() const;
    FurnitureClass GetRandomFurnitureClass() const;
    /// Never the sofa.
    FurnitureClass GetRandomFurnitureClassRig() const;

    void AddFurnitureHistory(FurnitureDesign p_setting) { GetFurnitureHistory().push_back(std::move(p_setting)); }
    FurnitureDesign GetFurnitureCurrent() const;
    /// Oldest first.
    std::vector<FurnitureDesign>& GetFurnitureHistory() const;

    Routine GetAssetBundleRoutine();
    void ClearAssetBundle();
    // On failure the record stays as it was, and a reload is offered.
    Routine UpdateFurnitureCountRoutine();
    Routine UpdateFurnitureHistoryRoutine();

    /// The reply replaces the inventory and the history. The caller credits the coins.
    void SubmitFurnitureHistory(const FurnitureDesign& setting, SubmitCallback onComplete);
    /// Submits the design that was just added to the history, and shows what came of it.
    void SubmitSetting(const FurnitureDesign& p_setting);

private:
    void OnSubmitFailed();
    void OnSubmitted(const FurnitureDesign& design, const SubmitResult& result);

    AssetBundle bundle;
    /// The room and its miniatures share each picture.
    std::map<std::string, Sprite> m_roomPictures;
};
