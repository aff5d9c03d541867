/*
 * Simulates particles in a chosen space and draws them as squares facing the viewer. Each frame
 * step moves and ages the live ones, removes the expired and then emits new ones, which therefore
 * start at age 0. Drawing and emitting both go through the same space-to-world matrix, so
 * particles follow whatever that space belongs to.
 */
#include "engine/ui/effects/ParticleEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "engine/ui/effects/ScreenSpacePainter.h"

namespace engine {
namespace {

/// The share of its life over which a particle fades in, and again out.
constexpr float k_fadeShare = 0.1f;

Vector3 PickInBox(Random& random, Vector3 size) {
    // Centres the range on zero: a length of 4 gives -2 to 2.
    const auto pick = [&](float length) { return random.NextFloat(0, length) - length / 2; };
    return {pick(size.x), pick(size.y), pick(size.z)};
}

} // namespace

void ParticleEffect::SetParticles(std::span<const Particle> particles) {
    // The copy comes first, because the span may be a view of the live particles.
    particles = particles.first(std::min(particles.size(), m_settings.maxParticles));
    m_particles = std::vector(particles.begin(), particles.end());
}

void ParticleEffect::Draw(DrawList& list, float opacity) {
    const Matrix toWorld = GetSpaceToWorld();
    const float size = m_settings.size * GetTransform().GetWorldScale().x;
    ScreenSpacePainter painter(list);
    for (const Particle& particle : m_particles) {
        const float life = particle.age / m_settings.lifetime;
        // The nearer end of life sets the fade. With a lifetime of 5 seconds, a particle aged 0.25
        // has life 0.05 and half its opacity; at age 0 it is skipped.
        if (const float fade = Clamp01(std::min(life, 1 - life) / k_fadeShare); fade > 0) {
            painter.DrawSquare(toWorld.TransformPoint(particle.position), size,
                               particle.color.WithAlpha(particle.color.a * fade * opacity), m_settings.sprite);
        }
    }
}

void ParticleEffect::FrameStep() {
    const float seconds = GetEngine().GetClock().GetDeltaTime();
    for (Particle& particle : m_particles) {
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [this](const Particle& particle) { return particle.age >= m_settings.lifetime; });
    // Takes effect when the maximum was lowered in the settings; the particles at the end of the
    // list go, which are the newest emitted.
    m_particles.resize(std::min(m_particles.size(), m_settings.maxParticles));

    // What a full effect cannot emit is dropped, so that it does not come in a burst later.
    for (m_emissionDue += m_settings.particlesPerSecond * seconds; m_emissionDue >= 1; m_emissionDue -= 1) {
        if (m_particles.size() < m_settings.maxParticles)
            Emit();
    }
}

Matrix ParticleEffect::GetSpaceToWorld() const {
    if (m_settings.simulationSpace == SimulationSpace::World)
        return {};
    const bool bCustom = m_settings.simulationSpace == SimulationSpace::Custom && m_settings.customSpace;
    return (bCustom ? m_settings.customSpace->GetTransform() : GetTransform()).GetLocalToWorld();
}

void ParticleEffect::Emit() {
    // A space without an inverse, such as one scaled to zero, cannot hold the new particle's
    // position, so none is emitted.
    const std::optional<Matrix> worldToSpace = GetSpaceToWorld().Inverse();
    if (!worldToSpace)
        return;
    // Goes from the object to the world and on into the simulation space. In local space the two
    // cancel out; in world space the particle stays behind when the object moves.
    const Matrix toSpace = *worldToSpace * GetTransform().GetLocalToWorld();
    Random& random = GetEngine().GetRandom();
    m_particles.push_back(
        {.position = toSpace.TransformPoint(PickInBox(random, m_settings.area)),
         .velocity = toSpace.TransformVector(PickInBox(random, Vector3::One()).Normalized() * m_settings.speed),
         .color = m_settings.startColor});
}

} // namespace engine
