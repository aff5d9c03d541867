#pragma once

#include "engine/backend/sdl/render/Placement.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

namespace engine {

/// A part that lies wholly outside the clip costs one box, and one wholly inside goes to SDL without being cut.
void PaintMesh(const MeshRun& run, const Placement& placement, TriangleBatch& batch);

} // namespace engine
