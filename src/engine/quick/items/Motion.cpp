/*
 * Runs QML animations by hand: play builds a job from the named clip and pauses it, and Tick sets
 * its time from the game's seconds. When a job stops, Tick starts the clip named by its "next", if
 * there is one. Raised events queue up until the end of a Tick. Scripts may call play or hide the
 * item while a job advances, so the code holds its own reference and checks that the job is still
 * the current one.
 */
#include "engine/quick/items/Motion.h"

#include "engine/Diagnostics.h"
#include "engine/quick/NodeRecord.h"
#include "engine/widgets/Animator.h"

#include <private/qquickanimation_p.h>

Motion::Motion(QQuickItem* parent) : TickedItem(parent) {}

Motion::~Motion() = default;

void Motion::componentComplete() {
    TickedItem::componentComplete();
    connect(this, &QQuickItem::visibleChanged, this, &Motion::Restart);
    // On the first tick: the clip's own bindings may not have been evaluated yet.
    if (isVisible()) m_current = m_initial;
}

void Motion::Restart() {
    m_job.reset();
    // With no job and no current clip, Tick has nothing to start while the item is hidden. Events
    // still queued are dropped.
    m_current.clear();
    m_raised.clear();
    if (isVisible() && !m_initial.isEmpty()) play(m_initial);
}

QObject* Motion::ClipNamed(const QString& name) const {
    const auto clip = std::ranges::find(m_clips, name, [](QObject* each) { return each->property("name").toString(); });
    return clip == m_clips.end() ? nullptr : *clip;
}

void Motion::play(const QString& name, qreal normalizedTime) {
    auto* clip = qobject_cast<QQuickAbstractAnimation*>(ClipNamed(name));
    if (!clip) return Diagnostics::Report("A Motion has no Clip named \"" + name.toStdString() + "\". Add one.");

    // Qt builds the animation as for its own clock; paused, it moves only when it is told the time.
    QQuickStateActions actions;
    QQmlProperties properties;
    const std::shared_ptr<QAbstractAnimationJob> job(
        clip->transition(actions, properties, QQuickAbstractAnimation::Forward));
    m_job = job;
    m_current = name;
    // An endless clip reports a negative duration, which counts as 0 here. For a clip of 400 ms,
    // 0.5 starts at 200.
    m_milliseconds = normalizedTime * std::max(0, job->duration());
    job->setLoopCount(clip->loops());
    job->start();
    // The clip may already have ended within start, and then there is nothing to pause.
    if (job->isRunning()) job->pause();
    if (job == m_job && normalizedTime > 0) job->setCurrentTime(qRound(m_milliseconds));
    emit entered();
}

void Motion::raise(const QString& event) {
    m_raised.push_back(event);
}

void Motion::SetParameter(const QString& name, int value) {
    // A name not set before holds an invalid value, so even a first 0 counts as a change.
    if (std::exchange(m_parameters[name], value) != value) emit parametersChanged();
}

void Motion::Tick(float seconds) {
    // Starts the clip that componentComplete only named. The copy keeps the name apart from
    // m_current, which play assigns.
    if (!m_job && !m_current.isEmpty()) play(QString(m_current));
    if (const auto job = m_job; job && !m_paused) {
        // The sum keeps its fractions and is rounded only when handed over. A tick of 0.016 s at
        // speed 2 adds 32 ms.
        m_milliseconds += seconds * 1000 * m_speed;
        if (!job->isStopped()) job->setCurrentTime(qRound(m_milliseconds));
        // The next clip starts at 0: time past the end of this one is not carried over.
        if (job == m_job && job->isStopped())
            if (const QString next = ClipNamed(m_current)->property("next").toString(); !next.isEmpty()) play(next);
    }
    // The queue is emptied first, so an event raised by a listener waits for the next tick. Events
    // go out even while paused.
    for (const QString& event : std::exchange(m_raised, {})) {
        m_event = event;
        emit raised();
    }
}

namespace {

// An Animator bound to nothing gives null, and the calls below then do nothing.
Motion* MotionOf(const Animator& animator) {
    auto* motion = qobject_cast<Motion*>(ItemOf(animator));
    if (animator && !motion) throw std::logic_error("An Animator must be bound to a Motion.");
    return motion;
}

} // namespace

void Animator::Play(const std::string& clip, float normalizedTime) const {
    if (Motion* motion = MotionOf(*this)) motion->play(ToQt(clip), normalizedTime);
}

void Animator::SetInteger(const std::string& parameter, int value) const {
    if (Motion* motion = MotionOf(*this)) motion->SetParameter(ToQt(parameter), value);
}
