#include "engine/backend/sdl/render/NearestStretch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine::blitter {
namespace {

/// Which source pixel each target pixel of one axis takes, over the part of the axis that is drawn.
struct AxisMap {
    /// On the target, [begin, end).
    int begin = 0;
    int end = 0;
    /// SDL steps a 16.16 position from the middle of the first step.
    int targetStart = 0;
    int sourceStart = 0;
    std::uint32_t increment = 0;

    bool IsEmpty() const { return end <= begin; }
    int SourceOf(int pixel) const {
        const auto step = static_cast<std::uint32_t>(pixel - targetStart);
        return sourceStart + static_cast<int>((increment / 2 + step * increment) >> 16);
    }
};

std::uint32_t GetIncrement(int sourceLength, int targetLength) {
    return static_cast<std::uint32_t>(sourceLength << 16) / static_cast<std::uint32_t>(targetLength);
}

/// SDL stretches a copy that reaches past the target's edges into a picture of its own first, and copies that as it
/// is: the clip then only cuts the whole stretch.
AxisMap MapUncut(int clipBegin, int clipEnd, int to, int toLength, int from, int fromLength) {
    return {.begin = std::max(clipBegin, to),
            .end = std::min(clipEnd, to + toLength),
            .targetStart = to,
            .sourceStart = from,
            .increment = GetIncrement(fromLength, toLength)};
}

/// Otherwise it cuts both rectangles at the clip in doubles, rounds them and stretches what is left anew.
AxisMap MapCut(int clipBegin, int clipEnd, int to, int toLength, int from, int fromLength, int sourceSize) {
    const double scaling = static_cast<double>(toLength) / fromLength;
    double to0 = to;
    double to1 = to0 + toLength;
    double from0 = from;
    double from1 = from0 + fromLength;
    if (from0 < 0) {
        to0 -= from0 * scaling;
        from0 = 0;
    }
    if (from1 > sourceSize) {
        to1 -= (from1 - sourceSize) * scaling;
        from1 = sourceSize;
    }
    const int clipLength = clipEnd - clipBegin;
    to0 -= clipBegin;
    to1 -= clipBegin;
    if (to0 < 0) {
        from0 -= to0 / scaling;
        to0 = 0;
    }
    if (to1 > clipLength) {
        from1 -= (to1 - clipLength) / scaling;
        to1 = clipLength;
    }
    to0 += clipBegin;
    to1 += clipBegin;
    int fromBegin = static_cast<int>(std::round(from0));
    int fromEnd = fromBegin + static_cast<int>(std::round(from1 - from0));
    int toBegin = static_cast<int>(std::round(to0));
    int toEnd = toBegin + static_cast<int>(std::round(to1 - to0));
    fromBegin = std::max(fromBegin, 0);
    fromEnd = std::min(fromEnd, sourceSize);
    toBegin = std::max(toBegin, clipBegin);
    toEnd = std::min(toEnd, clipEnd);
    if (fromEnd <= fromBegin || toEnd <= toBegin)
        return {};
    return {.begin = toBegin,
            .end = toEnd,
            .targetStart = toBegin,
            .sourceStart = fromBegin,
            .increment = GetIncrement(fromEnd - fromBegin, toEnd - toBegin)};
}

void TakeColumns(std::uint32_t* to, const std::uint32_t* from, std::span<const std::int32_t> columns) {
    for (std::size_t x = 0; x < columns.size(); ++x)
        to[x] = from[columns[x]];
}

#if defined(__x86_64__)
/// Eight target pixels whose source pixels lie within eight, as at any enlargement, or within sixteen, as at a
/// reduction to half, are moved into place from one or two loads, where a gather takes them one at a time. The columns
/// only grow, so the first and the last tell the span.
__attribute__((target("avx2"))) void TakeColumnsAvx2(std::uint32_t* to, const std::uint32_t* from,
                                                     std::span<const std::int32_t> columns, int sourceWidth) {
    std::size_t x = 0;
    for (; x + 8 <= columns.size(); x += 8) {
        const int first = columns[x];
        const int span = columns[x + 7] - first;
        const __m256i wanted = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns.data() + x));
        const __m256i offsets = _mm256_sub_epi32(wanted, _mm256_set1_epi32(first));
        auto* const target = reinterpret_cast<__m256i*>(to + x);
        if (span < 8 && first + 8 <= sourceWidth) {
            const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + first));
            _mm256_storeu_si256(target, _mm256_permutevar8x32_epi32(low, offsets));
        } else if (span < 16 && first + 16 <= sourceWidth) {
            const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + first));
            const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + first + 8));
            const __m256i fromHigh = _mm256_cmpgt_epi32(offsets, _mm256_set1_epi32(7));
            _mm256_storeu_si256(target, _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, offsets),
                                                           _mm256_permutevar8x32_epi32(high, offsets), fromHigh));
        } else {
            TakeColumns(to + x, from, columns.subspan(x, 8));
        }
    }
    TakeColumns(to + x, from, columns.subspan(x));
}
#endif

} // namespace

void StretchNearest(const PixelTarget& target, const PixelRect& clip, const PixelRect& onTarget,
                    const PixelTarget& from, const PixelRect& source) {
    const PixelRect cut = clip.Intersection({0, 0, target.width, target.height});
    if (cut.IsEmpty() || onTarget.IsEmpty() || source.IsEmpty())
        return;
    const bool bPastEdges = onTarget.x < 0 || onTarget.y < 0 || onTarget.x + onTarget.width > target.width ||
                            onTarget.y + onTarget.height > target.height;
    const auto map = [&](int clipBegin, int clipLength, int to, int toLength, int fromAt, int fromLength,
                         int sourceSize) {
        return bPastEdges ? MapUncut(clipBegin, clipBegin + clipLength, to, toLength, fromAt, fromLength)
                          : MapCut(clipBegin, clipBegin + clipLength, to, toLength, fromAt, fromLength, sourceSize);
    };
    const AxisMap across = map(cut.x, cut.width, onTarget.x, onTarget.width, source.x, source.width, from.width);
    const AxisMap down = map(cut.y, cut.height, onTarget.y, onTarget.height, source.y, source.height, from.height);
    if (across.IsEmpty() || down.IsEmpty())
        return;
    std::vector<std::int32_t> columns(static_cast<std::size_t>(across.end - across.begin));
    for (int x = across.begin; x < across.end; ++x)
        columns[static_cast<std::size_t>(x - across.begin)] = across.SourceOf(x);
    const std::size_t rowBytes = columns.size() * sizeof(std::uint32_t);
    const auto rowOf = [](const PixelTarget& pixels, int x, int y) {
        return pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.pitch + x;
    };
    const bool bAvx2 = GetVectors() == BlitterVectors::Avx2;
    int lastSourceRow = -1;
    for (int y = down.begin; y < down.end; ++y) {
        std::uint32_t* const to = rowOf(target, across.begin, y);
        const int sourceRow = down.SourceOf(y);
        // A stretch that enlarges takes some source rows twice or more.
        if (sourceRow == lastSourceRow) {
            std::memcpy(to, rowOf(target, across.begin, y - 1), rowBytes);
            continue;
        }
        lastSourceRow = sourceRow;
        const std::uint32_t* const row = rowOf(from, 0, sourceRow);
#if defined(__x86_64__)
        if (bAvx2) {
            TakeColumnsAvx2(to, row, columns, from.width);
            continue;
        }
#endif
        TakeColumns(to, row, columns);
    }
}

} // namespace engine::blitter
