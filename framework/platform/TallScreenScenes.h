#pragma once

namespace kestrovan {

/// The front end's choice between the ordinary scenes and those for screens with a notch. The navigator implements it
/// and registers itself in the engine's instances; while none is registered, the ordinary scenes are used.
class TallScreenScenes {
public:
    virtual void SetUseIPhoneXScenes(bool bUse) = 0;

protected:
    ~TallScreenScenes() = default;
};

} // namespace kestrovan
