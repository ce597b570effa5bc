/*
 * Appends words, separated by spaces, to one static log that probes and the tests' own lambdas
 * share; a test checks and empties it through TakeLog.
 */
#pragma once

#include "engine/Component.h"

/// Writes down its hooks, and whatever else a test tells it.
class Probe : public Component {
public:
    static inline std::string log;

    static Weak<Probe> Create(const Node& parent = {}) { return Node::Create("Probe", parent).AddComponent<Probe>(); }
    static void Note(const std::string& word) { log += (log.empty() ? "" : " ") + word; }
    // The exchange leaves the log empty, so the next check sees only words noted since this call.
    static std::string TakeLog() { return std::exchange(log, {}); }

    bool notesHooks = false;

private:
    void NoteHook(const char* hook) const {
        if (notesHooks) Note(hook);
    }
    void OnEnable() override { NoteHook("enable"); }
    void OnDisable() override { NoteHook("disable"); }
    void OnStart() override { NoteHook("start"); }
    void OnDestroy() override { NoteHook("destroy"); }
};
