#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/ui/canvas/Drawable.h"
#include "engine/ui/draw/Sprite.h"

#include <span>
#include <vector>

namespace engine {

/// The coordinates that particles live in, and so what carries them along when it moves.
enum class SimulationSpace { Local, World, Custom };

/// One live particle, in the simulation space of its effect.
struct Particle {
    Vector3 position;
    /// In units a second.
    Vector3 velocity;
    Color color = Color::White();
    /// In seconds.
    float age = 0;
};

/// What a particle effect emits. Lengths are in the units of the effect's object.
struct ParticleSettings {
    Color startColor = Color::White();
    std::size_t maxParticles = 100;
    float particlesPerSecond = 10;
    /// In seconds.
    float lifetime = 5;
    /// Particles appear anywhere in a box of this size around the object.
    Vector3 area;
    /// Each particle drifts in a direction of its own.
    float speed = 0;
    float size = 1;
    Sprite sprite;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// For SimulationSpace::Custom. While it is empty, the effect's own object serves.
    Handle<SceneObject> customSpace;
};

/// Emits drifting particles while it is active, and draws them as squares that face the viewer of its canvas.
class ParticleEffect final : public Drawable {
public:
    explicit ParticleEffect(ParticleSettings settings = {}) : m_settings(std::move(settings)) {}

    /// A change of the colour, area or speed holds for the particles to come.
    ParticleSettings& GetSettings() { return m_settings; }

    /// The oldest come first. The view lasts until the next frame step.
    std::span<const Particle> GetParticles() const { return m_particles; }
    /// Replaces the live particles, up to the maximum count.
    void SetParticles(std::span<const Particle> particles);

    void Draw(DrawList& list, float opacity) override;

private:
    void FrameStep() override;
    void OnDeactivate() override { m_particles.clear(); }

    Matrix GetSpaceToWorld() const;
    void Emit();

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    /// The fraction of a particle that the frames so far have left over.
    float m_emissionDue = 0;
};

} // namespace engine
