#pragma once

namespace kestrovan {

/// What the ambience asks of the in-game sound handler, which the board builds later. That handler registers itself
/// among the engine's instances under this interface, or a scene sets it on the ambience.
class RoundAnnouncement {
public:
    virtual bool GetIsRoundAnnounceClipPlaying() const = 0;

protected:
    ~RoundAnnouncement() = default;
};

} // namespace kestrovan
