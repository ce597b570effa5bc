#pragma once

#include "engine/Node.h"

/// Named groups of top-level objects. Loading and unloading wait for the end of the frame, so a button handler may
/// ask for either and carry on. A scene loaded later draws over the earlier ones.
namespace Scenes {

/// `build` adds the scene's first objects under the root that it is given.
void Register(const std::string& name, std::function<void(const Node& root)> build);

/// Unloads every scene, this one too, and builds it afresh as the active one.
void Load(const std::string& name);
void LoadAdditive(const std::string& name);
void Unload(const std::string& name);
bool IsLoaded(const std::string& name);

/// The active scene receives the objects that are made without a parent.
void SetActive(const std::string& name);
Node ActiveRoot();

/// The parent of objects that outlive every load. It draws over all scenes.
Node Persistent();

/// For the host: `world` is the parent of all roots; an empty one destroys them.
void SetWorld(const Node& world);

} // namespace Scenes
