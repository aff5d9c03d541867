#include "engine/backend/sdl/render/DrawListRenderer.h"

#include "engine/backend/sdl/images/Png.h"
#include "engine/backend/sdl/render/QuadPainting.h"
#include "engine/backend/sdl/render/TextPainting.h"

namespace engine {

void DrawListRenderer::Render(const DrawList& list, Vector2 screenSize, const std::optional<Rect>& region) {
    m_textures.DropUnused();
    m_meshLayers.DropUnused();
    m_atlas.Trim();
    m_enclosingClips.clear();
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    if (region) {
        if (region->width <= 0 || region->height <= 0)
            return;
        m_batch.SetClip(*region);
        const SDL_Rect pixels{static_cast<int>(region->x), static_cast<int>(region->y), static_cast<int>(region->width),
                              static_cast<int>(region->height)};
        SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(&m_renderer, &pixels);
    } else {
        m_batch.SetClip(Rect::FromMinMax({}, screenSize));
        SDL_RenderClear(&m_renderer);
    }

    for (const DrawCommand& command : list.GetCommands()) {
        if (const auto* quad = std::get_if<Quad>(&command.shape))
            PaintQuad(*quad, {list, command, screenSize.y}, m_textures, m_batch);
        else if (const auto* text = std::get_if<TextRun>(&command.shape))
            PaintText(*text, {list, command, screenSize.y}, m_atlas, m_batch);
        else if (const auto* mesh = std::get_if<MeshRun>(&command.shape))
            PaintMesh(*mesh, {list, command, screenSize.y});
        else if (const auto* clip = std::get_if<ClipPush>(&command.shape))
            PushClip(clip->screenBounds, screenSize.y);
        else
            PopClip();
    }
    m_batch.Flush();
}

Result<Bitmap> DrawListRenderer::Capture(const DrawList& list, Vector2 screenSize) {
    Bitmap picture = MakeBitmap(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    const SdlPointer<SDL_Texture> target(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGB888,
                                                           SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
    if (!target || SDL_SetRenderTarget(&m_renderer, target.get()) != 0)
        return MakeSdlError("The picture cannot be drawn");
    Render(list, screenSize);
    const int status = SDL_RenderReadPixels(&m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                            picture.width * k_bytesPerPixel);
    SDL_SetRenderTarget(&m_renderer, nullptr);
    if (status != 0)
        return MakeSdlError("The picture cannot be read back");
    return picture;
}

void DrawListRenderer::PaintMesh(const MeshRun& run, const Placement& placement) {
    const MeshPlacement onScreen(placement);
    if (!m_meshLayers.Paint(run, onScreen, m_batch))
        engine::PaintMesh(run, onScreen, m_batch);
}

void DrawListRenderer::PushClip(const Rect& screenBounds, float screenHeight) {
    // The edges are rounded as those of an upright rectangle are, so a mask and its own image cover the same pixels.
    const auto toPixel = [&](float x, float y) {
        return Vector2{std::floor(x + 0.5f), std::floor(screenHeight - y + 0.5f)};
    };
    const Rect bounds =
        Rect::FromMinMax(toPixel(screenBounds.x, screenBounds.Max().y), toPixel(screenBounds.Max().x, screenBounds.y));
    m_enclosingClips.push_back(m_batch.GetClip());
    m_batch.SetClip(m_batch.GetClip().Intersection(bounds));
}

void DrawListRenderer::PopClip() {
    m_batch.SetClip(m_enclosingClips.back());
    m_enclosingClips.pop_back();
}

} // namespace engine
