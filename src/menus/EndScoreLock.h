#pragma once
// The end-score choice of the settings, which the match screens lock while a match runs and
// unlock when it ends. The settings screen answers it; the composition root hands it on.

namespace wp {

class EndScoreLock {
public:
    virtual ~EndScoreLock() = default;
    // Makes the locked row of end-score choices usable (true) or dimmed and inert (false).
    virtual void SetChangeScoreStatus(bool canChange) = 0;
};

}  // namespace wp
