/*
 * Converts between PNG files and bitmaps of tightly packed RGBA bytes. Reading checks the size
 * claimed in the header, rewinds, decodes, and converts whatever pixel format came out. Writing
 * encodes into memory through a stream whose write function appends to a byte vector, and hands
 * the result to WriteFile in one piece.
 */
#include "engine/backend/sdl/images/Png.h"

#include "engine/backend/sdl/SdlSupport.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The write function of the stream in WritePng, which puts the address of its byte vector in
// data1. SDL expects the number of items written, not of bytes, and takes a smaller number as a
// failure.
std::size_t AppendToBytes(SDL_RWops* stream, const void* items, std::size_t itemSize, std::size_t itemCount) {
    Bytes& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::byte*>(items);
    bytes.insert(bytes.end(), first, first + itemSize * itemCount);
    return itemCount;
}

std::uint32_t ReadBigEndian(const std::array<std::uint8_t, 24>& bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
           std::uint32_t{bytes[offset + 2]} << 8 | std::uint32_t{bytes[offset + 3]};
}

/// The size that the image header claims: the signature, then the first chunk, which must be the header.
std::optional<std::uint64_t> ReadClaimedPixels(SDL_RWops* stream) {
    constexpr std::array<std::uint8_t, 8> k_signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Holds 8 bytes of signature, 4 of chunk length, 4 of chunk type, then the width at 16 and the
    // height at 20.
    std::array<std::uint8_t, 24> start{};
    const bool bRead = SDL_RWread(stream, start.data(), start.size(), 1) == 1;
    // The decoder reads from the stream's current position, so it must find the signature again.
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    if (!bRead || !std::equal(k_signature.begin(), k_signature.end(), start.begin()) ||
        std::memcmp(start.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // Multiplied in 64 bits, because 65,536 by 65,536 would wrap to 0 in 32 and pass the limit.
    return std::uint64_t{ReadBigEndian(start, 16)} * ReadBigEndian(start, 20);
}

} // namespace

Result<Bitmap> ReadPng(const std::filesystem::path& file) {
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    // The decoder would allocate the whole claimed size first, which a small file can make gigabytes.
    if (const std::optional<std::uint64_t> pixels = stream ? ReadClaimedPixels(stream.get()) : std::nullopt;
        pixels && *pixels > k_maxImagePixels)
        return Error{fmt::format("The image claims {} pixels, more than the {} allowed", *pixels, k_maxImagePixels)};
    // A file that did not open travels on as null through both steps and ends in the error below,
    // as does one without a valid header.
    const SdlPointer<SDL_Surface> decoded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    const SdlPointer<SDL_Surface> converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                                    : nullptr);
    if (!converted)
        return MakeSdlError("The file cannot be read as a PNG image");

    Bitmap bitmap = MakeBitmap(converted->w, converted->h);
    // The surface may pad its rows while the bitmap's have no gaps, so each side is given its own
    // row length.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * k_bytesPerPixel);
    return bitmap;
}

Result<> WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    // SDL has no surface over constant pixels, but the encoder only reads them.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 8 * k_bytesPerPixel,
        bitmap.width * k_bytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    Bytes encoded;
    SDL_RWops stream{.write = AppendToBytes};
    stream.hidden.unknown.data1 = &encoded;
    // The final 0 leaves the stream open. It lives on the stack and has no close function to call.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        return MakeSdlError("The image cannot be encoded");
    // Reached only once the encoding has succeeded, so a failure there does not touch the file.
    return WriteFile(file, encoded, Flush::No);
}

} // namespace engine
