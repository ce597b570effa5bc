/*
 * Connects a component to its template's fields and keeps its routines and delayed calls.
 * Construction and changes of the enabled flag are passed on to Loop. ResumeRoutines and
 * RunDueCalls walk copies of their lists, because the code they run may add or remove entries.
 */
#include "engine/Component.h"

#include "core/Text.h"
#include "engine/Diagnostics.h"
#include "engine/Loop.h"
#include "engine/RoutineRun.h"
#include "engine/world/Time.h"

#include <stdexcept>

TemplateField::TemplateField(const Component& owner, std::string_view name)
    : m_node(owner.GetNode()), m_name(Text::ToLower(name.substr(0, 1)).append(name.substr(1))) {
    // Failing here names the class and the field before any value is read.
    if (!m_node.Has(m_name))
        throw std::logic_error(owner.ClassName() + " has the field \"" + m_name +
                               "\", which its template lacks. Add it there as a root property.");
}

Node::Node(Component* owner, std::string_view field) {
    const Node bound = TemplateField(*owner, field);
    *this = bound;
}

Component::Component() {
    // Runs before the derived class's members are initialised, and their initialisers may already
    // call Field, which uses the node.
    Loop::Adopt(*this);
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Loop::SyncActive(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying || !IsActive()) return {};
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    // Listed before its first step, so that StopAllRoutines called from inside the routine finds
    // it.
    m_routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine started while these stop goes into the new list and
    // is not stopped with them.
    for (const auto& run : std::exchange(m_routines, {}))
        run->Stop();
}

void Component::ResumeRoutines(bool endOfFrame) {
    for (const auto& run : std::vector(m_routines))
        run->ResumeIfDue(endOfFrame);
    std::erase_if(m_routines, [](const auto& run) { return run->IsOver(); });
}

void Component::Invoke(std::string name, float delay, Action call) {
    m_calls.push_back(std::make_shared<DelayedCall>(std::move(name), Time::Elapsed() + delay, std::nullopt,
                                                    std::move(call), Time::FrameCount()));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, Action call) {
    Invoke(std::move(name), delay, std::move(call));
    // Relies on Invoke having appended the call at the back.
    m_calls.back()->interval = interval;
}

void Component::CancelInvoke(std::string_view name) {
    for (const auto& call : m_calls)
        if (name.empty() || call->name == name) call->cancelled = true;
    std::erase_if(m_calls, [](const auto& call) { return call->cancelled; });
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(m_calls, [name](const auto& call) { return call->name == name; });
}

void Component::RunDueCalls() {
    for (const auto& call : std::vector(m_calls)) {
        // A call waits at least until the frame after the one it was made in, even with no delay.
        if (call->cancelled || call->frameMade == Time::FrameCount() || !Time::HasReached(Time::Elapsed(), call->due))
            continue;
        // Rescheduled or removed before it runs, so the call may cancel or invoke itself anew. The
        // interval is added to the due time, not to the present, so lateness does not add up: due
        // at 10 and run at 10.3 with interval 1, it is next due at 11.
        if (const std::optional<float>& interval = call->interval)
            call->due += *interval;
        else
            std::erase(m_calls, call);
        Diagnostics::Contain(call->call);
    }
}
