/*
 * Recolours the graphics and particle effects of a glow while keeping each part's alpha. Creation
 * applies the default colour, after making room in the one buffer that SetColor reuses for each
 * effect in turn.
 */
#include "framework/widgets/GlowColorAdjust.h"

#include "engine/ui/canvas/Graphic.h"

namespace kestrovan {
namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

} // namespace

void GlowColorAdjust::OnCreate() {
    std::size_t largest = 0;
    for (const auto& effect : m_GlowParticleList) {
        if (effect)
            largest = std::max(largest, effect->GetSettings().maxParticles);
    }
    if (largest > 0)
        m_particleBuffer.reserve(largest);
    SetDefaultColor();
}

void GlowColorAdjust::SetColor(engine::Color color) {
    m_CurrentColor = color;
    for (const auto& graphic : m_GlowGraphicList) {
        if (graphic)
            graphic->SetColor(WithAlpha(color, graphic->GetColor().a));
    }
    for (const auto& effect : m_GlowParticleList) {
        if (!effect)
            continue;
        engine::Color& start = effect->GetSettings().startColor;
        // The settings are held by reference, so this changes the effect itself, for particles
        // still to come; the live ones carry their own colour and are rewritten below.
        start = WithAlpha(color, start.a);
        const auto live = effect->GetParticles();
        m_particleBuffer.assign(live.begin(), live.end());
        for (engine::Particle& particle : m_particleBuffer)
            particle.color = WithAlpha(color, particle.color.a);
        effect->SetParticles(m_particleBuffer);
    }
}

} // namespace kestrovan
