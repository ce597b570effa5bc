#pragma once

#include "bingo/round/balls/BingoBall.h"

/// The tray of the latest balls. Its views are a ring: the oldest goes back to the unseen slot 0 to be the next.
class BingoBallController : public Component {
public:
    void Initialize();
    void Draw(const BingoModel& ball, int left, bool silent);

private:
    void MoveTo(int view, int slot, bool animate);
    static Routine MoveToAnim(Node ball, Node slot);
    void ParticleSystem_Play();

    Label m_remaining{this, "m_remaining"};
    const std::vector<Node> m_checkpoints = Field("m_checkpoints");
    const std::vector<Weak<BingoBall>> m_balls = Field("m_balls");
    const std::vector<ParticleSystem> _particleSystem = Field("_particleSystem");
    int drawCount = 0;
    std::vector<RoutineHandle> m_slides{m_balls.size()};
};
