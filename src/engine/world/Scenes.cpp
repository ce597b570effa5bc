/*
 * Keeps a builder and a root node for each named scene; a scene counts as loaded while its root is
 * alive. Load and LoadAdditive queue their work for the end of the frame, where Build makes the
 * root and runs the builder. SetWorld supplies the parent of those roots and makes the persistent
 * one.
 */
#include "engine/world/Scenes.h"

#include "engine/Loop.h"

#include <map>

namespace {

struct Scene {
    std::function<void(const Node&)> build;
    Node root;
};

std::map<std::string, Scene> scenes;
Node world;
Node persistent;
Node active;

void Build(const std::string& name) {
    Scene& scene = scenes.at(name);
    scene.root = Node::Create(name, world);
    // Load has just destroyed the old active root, so the new scene takes its place; an added
    // scene leaves a live one active.
    if (!active) active = scene.root;
    scene.build(scene.root);
}

void UnloadAll() {
    for (const auto& [name, scene] : scenes)
        scene.root.DestroyNow();
}

} // namespace

void Scenes::Register(const std::string& name, std::function<void(const Node&)> build) {
    scenes[name].build = std::move(build);
}

void Scenes::Load(const std::string& name) {
    Loop::AtEndOfFrame([name] {
        UnloadAll();
        Build(name);
    });
}

void Scenes::LoadAdditive(const std::string& name) {
    Loop::AtEndOfFrame([name] {
        // Checked at the end of the frame, so two requests in one frame build the scene once.
        if (!IsLoaded(name)) Build(name);
    });
}

void Scenes::Unload(const std::string& name) {
    scenes.at(name).root.Destroy();
}

bool Scenes::IsLoaded(const std::string& name) {
    return static_cast<bool>(scenes.at(name).root);
}

void Scenes::SetActive(const std::string& name) {
    active = scenes.at(name).root;
}

Node Scenes::ActiveRoot() {
    return active ? active : persistent;
}

Node Scenes::Persistent() {
    return persistent;
}

void Scenes::SetWorld(const Node& newWorld) {
    UnloadAll();
    persistent.DestroyNow();
    world = newWorld;
    if (!world) return;
    persistent = Node::Create("Persistent", world);
    persistent.Set("z", 1);
}
