#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/effects/ParticleEffect.h"

#include <vector>

namespace engine {
class Graphic;
}

namespace kestrovan {

/// Tints a glow made of graphics and particle effects, such as the glow of a drop zone. Every part keeps its own alpha.
class GlowColorAdjust final : public engine::Component {
public:
    void SetColor(engine::Color color);
    void SetDefaultColor() { SetColor(m_DefaultColor); }
    engine::Color GetCurrentColor() const { return m_CurrentColor; }

    engine::Color m_DefaultColor = engine::Color::White();
    std::vector<engine::Handle<engine::Graphic>> m_GlowGraphicList;
    std::vector<engine::Handle<engine::ParticleEffect>> m_GlowParticleList;

private:
    void OnCreate() override;

    /// Room for the live particles of the largest effect, so that a recolouring allocates nothing.
    std::vector<engine::Particle> m_particleBuffer;
    engine::Color m_CurrentColor = engine::Color::White();
};

} // namespace kestrovan
