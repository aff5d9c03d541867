/*
 * Plays a draw list back in order over a black ground, so that later commands cover earlier ones.
 * Each pass first lets the caches drop what they no longer need, then finds out whether the
 * target's pixels can be written directly, clears, and hands every command to the painter for its
 * shape. The batch carries the target and the current clip that the painters share, while a stack
 * here keeps the clips to go back to. A capture runs the same pass, either in the window's pixels,
 * which it then restores, or into a texture.
 */
#include "engine/backend/sdl/render/DrawListRenderer.h"

#include "engine/backend/sdl/images/Png.h"
#include "engine/backend/sdl/render/QuadPainting.h"
#include "engine/backend/sdl/render/TextPainting.h"

namespace engine {
namespace {

constexpr float k_fewestPixelsToOcclude = 256 * 256;

} // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer& renderer, const TrueTypeFont& font, Log& log, SDL_Surface* surface)
    : m_renderer(renderer), m_surface(surface), m_textures(renderer, log), m_atlas(renderer, font), m_batch(renderer),
      m_meshLayers(renderer) {
    // When the query fails the flag stays false, and FindPixels then leaves all drawing to SDL.
    SDL_RendererInfo info{};
    m_bSoftware = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void DrawListRenderer::Render(const DrawList& list, Vector2 screenSize, const std::optional<Rect>& region) {
    m_textures.DropUnused();
    m_meshLayers.DropUnused(!region);
    m_meshPictures.DropUnused();
    m_atlas.Trim();
    // Clips that an earlier list left open must not carry over into this pass.
    m_enclosingClips.clear();
    // Asked anew in each pass, since a capture may have set a render target, and SDL replaces a
    // window's surface when the window is resized.
    const std::optional<PixelTarget> pixels = FindPixels();
    m_batch.SetTarget(pixels);
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    if (region) {
        // An empty region means that nothing changed, so this returns before clearing and the
        // target keeps its picture.
        if (region->width <= 0 || region->height <= 0)
            return;
        m_batch.SetClip(*region);
        // The casts drop fractions, so the region should have whole edges, as FindChangedRegion
        // rounds them: a width of 20.5 would clear only 20 columns.
        const SDL_Rect cleared{static_cast<int>(region->x), static_cast<int>(region->y),
                               static_cast<int>(region->width), static_cast<int>(region->height)};
        if (pixels) {
            blitter::Fill(*pixels, {cleared.x, cleared.y, cleared.w, cleared.h}, {0, 0, 0}, PixelBlend::Replace);
        } else {
            SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
            // SDL_RenderClear ignores clipping and would wipe the whole target, so a region is
            // filled instead.
            SDL_RenderFillRect(&m_renderer, &cleared);
        }
    } else {
        m_batch.SetClip(Rect::FromMinMax({}, screenSize));
        if (pixels)
            blitter::Fill(*pixels, {0, 0, pixels->width, pixels->height}, {0, 0, 0}, PixelBlend::Replace);
        else
            SDL_RenderClear(&m_renderer);
    }

    // Only the blitter draws a quad that is cut exactly as the whole. In a small changed region, finding what is hidden
    // costs more than drawing it.
    const Rect& drawn = m_batch.GetClip();
    // A region of 300 by 200 is 60000 pixels, under the 65536 needed, so its quads are drawn
    // without the search.
    const bool bOccludes = pixels && drawn.width * drawn.height >= k_fewestPixelsToOcclude;
    if (bOccludes)
        m_occlusion.Find(list, screenSize.y, drawn, m_textures);
    const std::span<const DrawCommand> commands = list.GetCommands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        // Occlusion answers by the command's index, so this loop must count through the same list
        // that Find was given. Any shape not named in these branches ends in PopClip, so a new
        // kind needs a branch of its own.
        if (const auto* quad = std::get_if<Quad>(&command.shape))
            PaintVisible(*quad, {list, command, screenSize.y}, bOccludes ? m_occlusion.GetVisible(i) : std::nullopt);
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
    m_meshLayers.SetDrawsWhole(true);
    // The destructor switches this back on every way out, the error returns included.
    const struct DrawsInPartsAgain {
        MeshLayerCache& layers;
        ~DrawsInPartsAgain() { layers.SetDrawsWhole(false); }
    } drawsInParts{m_meshLayers};
    Bitmap picture = MakeBitmap(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    // The blitter draws only into the software renderer's own pixels, as a texture that SDL draws into keeps its
    // pixels to itself. The picture is then drawn in the window's pixels, as the window would show it, and what they
    // showed is put back.
    if (const std::optional<PixelTarget> pixels = FindPixels();
        pixels && pixels->width == picture.width && pixels->height == picture.height) {
        // The span counts whole rows with their padding: a pitch of 1368 words and 768 rows make
        // 1050624 words, even if only 1366 of each row are shown.
        const std::span<std::uint32_t> shown(pixels->pixels, static_cast<std::size_t>(pixels->pitch * pixels->height));
        const std::vector<std::uint32_t> kept(shown.begin(), shown.end());
        Render(list, screenSize);
        // SDL queues its drawing, so what is still queued must reach the pixels before they are
        // converted.
        SDL_RenderFlush(&m_renderer);
        SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGB888, pixels->pixels,
                          pixels->pitch * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGBA32,
                          picture.pixels.data(), picture.width * k_bytesPerPixel);
        std::ranges::copy(kept, shown.begin());
        return picture;
    }
    const SdlPointer<SDL_Texture> target(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGB888,
                                                           SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
    // With a target set, FindPixels finds none, so the whole picture goes through SDL.
    if (!target || SDL_SetRenderTarget(&m_renderer, target.get()) != 0)
        return MakeSdlError("The picture cannot be drawn");
    Render(list, screenSize);
    const int status = SDL_RenderReadPixels(&m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                            picture.width * k_bytesPerPixel);
    // Reset only after the reading, which takes the current target's pixels, but before the status
    // is checked, so that a failure also leaves the window as the target.
    SDL_SetRenderTarget(&m_renderer, nullptr);
    if (status != 0)
        return MakeSdlError("The picture cannot be read back");
    return picture;
}

void DrawListRenderer::PaintVisible(const Quad& quad, const Placement& placement, const std::optional<Rect>& visible) {
    // No value means that nothing is known to hide the quad, and an empty rectangle that it is
    // wholly hidden and skipped.
    if (!visible) {
        PaintQuad(quad, placement, m_textures, m_batch);
    } else if (visible->width > 0 && visible->height > 0) {
        const Rect clip = m_batch.GetClip();
        m_batch.SetClip(clip.Intersection(*visible));
        PaintQuad(quad, placement, m_textures, m_batch);
        m_batch.SetClip(clip);
    }
}

void DrawListRenderer::PaintMesh(const MeshRun& run, const Placement& placement) {
    const MeshPlacement onScreen(placement);
    // The first of the two caches that can paint the mesh ends the search, and its triangles are
    // drawn only when neither does. The qualifier is needed because this method hides the free
    // function of the same name.
    if (!m_meshLayers.Paint(run, onScreen, m_batch) && !m_meshPictures.Paint(run, onScreen, m_batch))
        engine::PaintMesh(run, onScreen, m_batch);
}

std::optional<Rect> DrawListRenderer::MakeWaitingTiles(const DrawList& list, Vector2 screenSize) {
    std::vector<MeshLayerCache::ShownMesh> shown;
    for (const DrawCommand& command : list.GetCommands()) {
        if (const auto* mesh = std::get_if<MeshRun>(&command.shape)) {
            const MeshPlacement onScreen(Placement{list, command, screenSize.y});
            shown.push_back({mesh->mesh.get(), mesh->color, onScreen.GetAxisX(), onScreen.GetAxisY()});
        }
    }
    return m_meshLayers.MakeWaitingTiles(shown);
}

std::optional<PixelTarget> DrawListRenderer::FindPixels() const {
    // A texture that is drawn into, as for a capture, keeps its pixels to itself.
    if (!m_bSoftware || SDL_GetRenderTarget(&m_renderer))
        return std::nullopt;
    SDL_Window* window = SDL_RenderGetWindow(&m_renderer);
    SDL_Surface* surface = m_surface ? m_surface : (window ? SDL_GetWindowSurface(window) : nullptr);
    // The blitter writes 0xXXRRGGBB words straight into memory, so any other format, or a surface
    // that must be locked first, is left to SDL.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface))
        return std::nullopt;
    // SDL gives the pitch in bytes and the blitter counts words: 5472 bytes are 1368 words.
    return PixelTarget{static_cast<std::uint32_t*>(surface->pixels),
                       surface->pitch / static_cast<int>(sizeof(std::uint32_t)), surface->w, surface->h};
}

void DrawListRenderer::PushClip(const Rect& screenBounds, float screenHeight) {
    // The outer clip is saved before it is narrowed, since an intersection cannot be undone. A
    // nested clip can thus only shrink the area, and popping brings back exactly what held before.
    m_enclosingClips.push_back(m_batch.GetClip());
    m_batch.SetClip(m_batch.GetClip().Intersection(SnapClip(screenBounds, screenHeight)));
}

void DrawListRenderer::PopClip() {
    m_batch.SetClip(m_enclosingClips.back());
    m_enclosingClips.pop_back();
}

} // namespace engine
