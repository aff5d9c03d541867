#include "engine/backend/sdl/render/Blitter.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

using Word = std::uint32_t;

constexpr Word k_full = 255;

constexpr Word Channel(Word pixel, int shift) {
    return (pixel >> shift) & k_full;
}

constexpr Word Alpha(Word pixel) {
    return pixel >> 24;
}

/// The loops below are written without branches on the pixels, so that the compiler turns each into vector code.

void CopySpan(Word* to, const Word* from, int count) {
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Word));
}

void FillSpan(Word* to, Word color, int count) {
    std::fill_n(to, count, color);
}

/// SDL's modulating copy: each channel times the tint's, divided by 255.
void ModulateSpan(Word* to, const Word* from, int count, PixelTint tint) {
    for (int i = 0; i < count; ++i) {
        const Word s = from[i];
        to[i] = (Channel(s, 16) * tint.r / k_full) << 16 | (Channel(s, 8) * tint.g / k_full) << 8 |
                (Channel(s, 0) * tint.b / k_full);
    }
}

/// SDL's blend of a pixel's own alpha without a tint, whose vector code rounds each term down on its own: the sum is
/// a little darker than the true blend. Fully clear pixels leave the target, fully opaque ones replace it.
void BlendPixelAlphaTail(Word* to, const Word* from, int count) {
    for (int i = 0; i < count; ++i) {
        const Word s = from[i];
        const Word d = to[i];
        const Word a = Alpha(s);
        const Word keep = k_full - a;
        const auto mix = [&](int shift) {
            return ((Channel(s, shift) * a >> 8) + (Channel(d, shift) * keep >> 8)) << shift;
        };
        const Word blended = mix(16) | mix(8) | mix(0);
        to[i] = a == 0 ? d : (a == k_full ? s : blended);
    }
}

#if defined(__SSE2__)
/// Four pixels at a time, each channel in 16 bits, as SDL's own vector code does: the compiler does not find this
/// for itself, since each pixel's alpha has to be spread over its channels.
void BlendPixelAlphaSpanSse2(Word* to, const Word* from, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(k_full);
    const __m128i opaque = _mm_set1_epi32(k_full);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const __m128i solid = _mm_cmpeq_epi32(alpha, opaque);
        const int clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xFFFF)
            continue;
        if (_mm_movemask_epi8(solid) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i alphas = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const auto mix = [&](__m128i source, __m128i target, __m128i weight) {
            const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(target, _mm_sub_epi16(full, weight)), 8);
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, weight), 8), kept);
        };
        const __m128i low =
            mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(alphas, alphas));
        const __m128i high =
            mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(alphas, alphas));
        const __m128i blended = _mm_packus_epi16(low, high);
        const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), blended), kept));
    }
    BlendPixelAlphaTail(to + i, from + i, count - i);
}
#endif

/// BlendPixelAlphaTail for art translucent all over, from its premultiplied pixels: the source's share of each channel
/// is made already, and the fourth byte holds the target's weight.
void BlendPremultipliedTail(Word* to, const Word* from, int count) {
    for (int i = 0; i < count; ++i) {
        const Word share = from[i];
        const Word d = to[i];
        const Word keep = Alpha(share);
        const auto mix = [&](int shift) { return (Channel(share, shift) + (Channel(d, shift) * keep >> 8)) << shift; };
        to[i] = mix(16) | mix(8) | mix(0);
    }
}

#if defined(__SSE2__)
/// Four pixels at a time: only the target is weighed, in the high bytes of 16-bit lanes as in BlendCoverageFourSse2,
/// and neither sum passes 254, so the shares are added byte by byte.
void BlendPremultipliedSpanSse2(Word* to, const Word* from, int count) {
    const __m128i oddBytes = _mm_set1_epi16(static_cast<std::int16_t>(0xFF00));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i share = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i weight = _mm_srli_epi32(share, 24);
        const __m128i keep = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
        const __m128i even = _mm_mulhi_epu16(_mm_slli_epi16(d, 8), keep);
        const __m128i odd = _mm_mulhi_epu16(_mm_and_si128(d, oddBytes), keep);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_add_epi8(share, _mm_or_si128(even, _mm_slli_epi16(odd, 8))));
    }
    BlendPremultipliedTail(to + i, from + i, count - i);
}

/// The first `count` bytes of coverage, fewer than four, in the low bytes of a number, loaded in parts that stay in
/// registers: the end of a short row, such as a glyph's, then costs no trip through memory.
std::uint32_t LoadCoverage(const std::uint8_t* from, int count) {
    std::uint32_t bytes = 0;
    if ((count & 2) != 0) {
        std::uint16_t two = 0;
        std::memcpy(&two, from, sizeof(two));
        bytes = two;
    }
    if ((count & 1) != 0)
        bytes |= std::uint32_t{from[count - 1]} << (8 * (count - 1));
    return bytes;
}

/// The last one to three pixels of a row, in the low lanes; the others are clear.
inline __m128i LoadShortSse2(const Word* from, int count) {
    const __m128i last = _mm_cvtsi32_si128(static_cast<int>(from[count - 1]));
    if (count == 1)
        return last;
    const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    return count == 2 ? two : _mm_unpacklo_epi64(two, last);
}

inline void StoreShortSse2(Word* to, __m128i words, int count) {
    if (count >= 2)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), words);
    if (count != 2)
        to[count - 1] = static_cast<Word>(_mm_cvtsi128_si32(count == 1 ? words : _mm_srli_si128(words, 8)));
}

/// A product of two bytes divided by 255, exactly: the high half of its product with 0x8081, shifted by seven.
inline __m128i Divide255Sse2(__m128i product) {
    return _mm_srli_epi16(_mm_mulhi_epu16(product, _mm_set1_epi16(static_cast<std::int16_t>(0x8081))), 7);
}

/// A tint as the tinted blends take it, in 16-bit lanes: blue and red in the lanes of each pixel's even bytes, green
/// (and nothing for the fourth byte) in those of its odd bytes, and its alpha in every lane.
struct LaneTintSse2 {
    __m128i even;
    __m128i odd;
    __m128i alpha;
};

LaneTintSse2 ToLanesSse2(PixelTint tint) {
    return {_mm_set1_epi32(static_cast<int>(Word{tint.r} << 16 | tint.b)), _mm_set1_epi32(tint.g),
            _mm_set1_epi16(tint.a)};
}

/// BlendTintedTail for four pixels. `tintedEven` and `tintedOdd` are the source's channels once tinted, in the low
/// bytes of the lanes of its even and its odd bytes; `alpha` is each pixel's alpha before the tint's, in 32-bit
/// lanes. Every quotient is exact, so that no pixel needs telling apart.
inline __m128i BlendTintedFourSse2(__m128i tintedEven, __m128i tintedOdd, __m128i alpha, __m128i tintAlpha, __m128i d) {
    const __m128i lowBytes = _mm_set1_epi16(k_full);
    const __m128i a = Divide255Sse2(_mm_mullo_epi16(alpha, tintAlpha));
    const __m128i weights = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i keep = _mm_xor_si128(weights, lowBytes);
    const __m128i even = _mm_add_epi16(Divide255Sse2(_mm_mullo_epi16(tintedEven, weights)),
                                       Divide255Sse2(_mm_mullo_epi16(_mm_and_si128(d, lowBytes), keep)));
    const __m128i odd = _mm_add_epi16(Divide255Sse2(_mm_mullo_epi16(tintedOdd, weights)),
                                      Divide255Sse2(_mm_mullo_epi16(_mm_srli_epi16(d, 8), keep)));
    return _mm_and_si128(_mm_or_si128(even, _mm_slli_epi16(odd, 8)), _mm_set1_epi32(0x00FFFFFF));
}

template <bool bPixelAlpha>
inline __m128i BlendTintedImageFourSse2(__m128i s, __m128i d, const LaneTintSse2& tint) {
    const __m128i lowBytes = _mm_set1_epi16(k_full);
    const __m128i tintedEven = Divide255Sse2(_mm_mullo_epi16(_mm_and_si128(s, lowBytes), tint.even));
    const __m128i tintedOdd = Divide255Sse2(_mm_mullo_epi16(_mm_srli_epi16(s, 8), tint.odd));
    const __m128i alpha = bPixelAlpha ? _mm_srli_epi32(s, 24) : _mm_set1_epi32(k_full);
    return BlendTintedFourSse2(tintedEven, tintedOdd, alpha, tint.alpha, d);
}

template <bool bPixelAlpha>
void BlendTintedSpanSse2(Word* to, const Word* from, int count, PixelTint tint) {
    const LaneTintSse2 lanes = ToLanesSse2(tint);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), BlendTintedImageFourSse2<bPixelAlpha>(s, d, lanes));
    }
    if (const int rest = count - i; rest > 0) {
        const __m128i s = LoadShortSse2(from + i, rest);
        StoreShortSse2(to + i, BlendTintedImageFourSse2<bPixelAlpha>(s, LoadShortSse2(to + i, rest), lanes), rest);
    }
}

/// Four bytes of coverage as 32-bit lanes.
inline __m128i SpreadCoverageSse2(std::uint32_t coverage) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(coverage)), zero), zero);
}

/// The tint through coverage: the tinted colour of white is the tint's own.
void BlendTintedCoverageSpanSse2(Word* to, const std::uint8_t* from, int count, PixelTint tint) {
    const LaneTintSse2 lanes = ToLanesSse2(tint);
    const auto blend = [&](__m128i d, std::uint32_t coverage) {
        return BlendTintedFourSse2(lanes.even, lanes.odd, SpreadCoverageSse2(coverage), lanes.alpha, d);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::uint32_t coverage = 0;
        std::memcpy(&coverage, from + i, sizeof(coverage));
        if (coverage != 0) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), blend(d, coverage));
        }
    }
    const int rest = count - i;
    if (const auto coverage = LoadCoverage(from + i, rest); coverage != 0)
        StoreShortSse2(to + i, blend(LoadShortSse2(to + i, rest), coverage), rest);
}

/// White through four pixels' coverage, none of it all clear or all covered, as BlendPixelAlphaTail blends the image
/// of white whose alpha it is. Each pixel's even bytes (blue, red) and odd bytes (green, the fourth) are taken apart
/// in the high bytes of 16-bit lanes: the high half of such a lane's product with an alpha is the byte's product
/// shifted down by eight bits.
inline __m128i BlendCoverageFourSse2(__m128i d, std::uint32_t coverage) {
    const __m128i oddBytes = _mm_set1_epi16(static_cast<std::int16_t>(0xFF00));
    const __m128i alpha = SpreadCoverageSse2(coverage);
    const __m128i alphas = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i keep = _mm_xor_si128(alphas, _mm_set1_epi16(k_full));
    const __m128i share = _mm_mulhi_epu16(oddBytes, alphas);
    const __m128i even = _mm_add_epi16(share, _mm_mulhi_epu16(_mm_slli_epi16(d, 8), keep));
    const __m128i odd = _mm_add_epi16(share, _mm_mulhi_epu16(_mm_and_si128(d, oddBytes), keep));
    const __m128i blended = _mm_and_si128(_mm_or_si128(even, _mm_slli_epi16(odd, 8)), _mm_set1_epi32(0x00FFFFFF));
    const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    const __m128i solid = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(k_full));
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), solid);
    return _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), blended), kept);
}

void BlendCoverageSpanSse2(Word* to, const std::uint8_t* from, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::uint32_t coverage = 0;
        std::memcpy(&coverage, from + i, sizeof(coverage));
        if (coverage == 0)
            continue;
        const auto at = reinterpret_cast<__m128i*>(to + i);
        _mm_storeu_si128(at, coverage == UINT32_MAX ? _mm_set1_epi32(-1)
                                                    : BlendCoverageFourSse2(_mm_loadu_si128(at), coverage));
    }
    const int rest = count - i;
    if (const auto coverage = LoadCoverage(from + i, rest); coverage != 0)
        StoreShortSse2(to + i, BlendCoverageFourSse2(LoadShortSse2(to + i, rest), coverage), rest);
}
#endif

#if defined(__x86_64__)
/// The source's share and the target's, of channels in the high bytes of 16-bit lanes by alphas in the low bytes: a
/// byte's product with the alpha, shifted down by eight bits, is the high half of the byte's product moved up by
/// eight, so this is the very number of the SSE2 loop, with no shifts.
__attribute__((target("avx2"))) inline __m256i MixAvx2(__m256i source, __m256i target, __m256i weight, __m256i full) {
    return _mm256_add_epi16(_mm256_mulhi_epu16(source, weight),
                            _mm256_mulhi_epu16(target, _mm256_xor_si256(weight, full)));
}

/// Eight pixels of `s`, none of them clear or opaque, blended over `d`.
__attribute__((target("avx2"))) inline __m256i BlendTranslucentEightAvx2(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(k_full);
    // Each pixel's alpha byte, in the low byte of the four 16-bit lanes that its channels take once unpacked.
    constexpr char k_none = -128;
    const __m256i lowAlphas =
        _mm256_setr_epi8(3, k_none, 3, k_none, 3, k_none, 3, k_none, 7, k_none, 7, k_none, 7, k_none, 7, k_none, 3,
                         k_none, 3, k_none, 3, k_none, 3, k_none, 7, k_none, 7, k_none, 7, k_none, 7, k_none);
    const __m256i highAlphas = _mm256_setr_epi8(11, k_none, 11, k_none, 11, k_none, 11, k_none, 15, k_none, 15, k_none,
                                                15, k_none, 15, k_none, 11, k_none, 11, k_none, 11, k_none, 11, k_none,
                                                15, k_none, 15, k_none, 15, k_none, 15, k_none);
    const __m256i low =
        MixAvx2(_mm256_unpacklo_epi8(zero, s), _mm256_unpacklo_epi8(zero, d), _mm256_shuffle_epi8(s, lowAlphas), full);
    const __m256i high =
        MixAvx2(_mm256_unpackhi_epi8(zero, s), _mm256_unpackhi_epi8(zero, d), _mm256_shuffle_epi8(s, highAlphas), full);
    return _mm256_packus_epi16(low, high);
}

/// Eight pixels at a time, for translucent art that covers much of the screen. Groups of eight that are all clear or
/// all opaque are passed over or copied. The build targets every x86-64, so the machine is asked once whether it has
/// the instructions.
__attribute__((target("avx2"))) void BlendPixelAlphaSpanAvx2(Word* to, const Word* from, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(k_full);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        const __m256i solid = _mm256_cmpeq_epi32(alpha, opaque);
        if (_mm256_movemask_epi8(clear) == -1)
            continue;
        if (_mm256_movemask_epi8(solid) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        const __m256i blended = BlendTranslucentEightAvx2(s, d);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i),
                            _mm256_blendv_epi8(_mm256_blendv_epi8(blended, d, clear), s, solid));
    }
    // The compiler leaves the upper halves dirty across a tail call, and the SSE2 code that follows, here and in the
    // caller, then runs several times slower.
    _mm256_zeroupper();
    BlendPixelAlphaSpanSse2(to + i, from + i, count - i);
}

/// BlendPremultipliedSpanSse2 for eight pixels: translucent cards cover the screen several times over.
__attribute__((target("avx2"))) void BlendPremultipliedSpanAvx2(Word* to, const Word* from, int count) {
    const __m256i oddBytes = _mm256_set1_epi16(static_cast<std::int16_t>(0xFF00));
    // Each pixel's fourth byte, in the low byte of both of its 16-bit lanes.
    constexpr char k_none = -128;
    const __m256i spread =
        _mm256_setr_epi8(3, k_none, 3, k_none, 7, k_none, 7, k_none, 11, k_none, 11, k_none, 15, k_none, 15, k_none, 3,
                         k_none, 3, k_none, 7, k_none, 7, k_none, 11, k_none, 11, k_none, 15, k_none, 15, k_none);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i share = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        const __m256i keep = _mm256_shuffle_epi8(share, spread);
        const __m256i even = _mm256_mulhi_epu16(_mm256_slli_epi16(d, 8), keep);
        const __m256i odd = _mm256_mulhi_epu16(_mm256_and_si256(d, oddBytes), keep);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i),
                            _mm256_add_epi8(share, _mm256_or_si256(even, _mm256_slli_epi16(odd, 8))));
    }
    // Card art is as wide as a whole number of vectors.
    if (i == count)
        return;
    // As in BlendPixelAlphaSpanAvx2.
    _mm256_zeroupper();
    BlendPremultipliedSpanSse2(to + i, from + i, count - i);
}

/// BlendCoverageFourSse2 for eight pixels.
__attribute__((target("avx2"))) inline __m256i BlendCoverageEightAvx2(__m256i d, std::uint64_t coverage) {
    const __m256i oddBytes = _mm256_set1_epi16(static_cast<std::int16_t>(0xFF00));
    const __m256i alpha = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(coverage)));
    const __m256i alphas = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
    const __m256i keep = _mm256_xor_si256(alphas, _mm256_set1_epi16(k_full));
    const __m256i share = _mm256_mulhi_epu16(oddBytes, alphas);
    const __m256i even = _mm256_add_epi16(share, _mm256_mulhi_epu16(_mm256_slli_epi16(d, 8), keep));
    const __m256i odd = _mm256_add_epi16(share, _mm256_mulhi_epu16(_mm256_and_si256(d, oddBytes), keep));
    const __m256i blended =
        _mm256_and_si256(_mm256_or_si256(even, _mm256_slli_epi16(odd, 8)), _mm256_set1_epi32(0x00FFFFFF));
    const __m256i clear = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
    const __m256i solid = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(k_full));
    return _mm256_blendv_epi8(_mm256_blendv_epi8(blended, d, clear), _mm256_set1_epi32(-1), solid);
}

__attribute__((target("avx2"))) void BlendCoverageSpanAvx2(Word* to, const std::uint8_t* from, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t coverage = 0;
        std::memcpy(&coverage, from + i, sizeof(coverage));
        if (coverage == 0)
            continue;
        const auto at = reinterpret_cast<__m256i*>(to + i);
        _mm256_storeu_si256(at, coverage == UINT64_MAX ? _mm256_set1_epi32(-1)
                                                       : BlendCoverageEightAvx2(_mm256_loadu_si256(at), coverage));
    }
    // The rest goes in SSE2, where a masked store of AVX2 would cost several times as much on some processors. The
    // upper halves are cleared first, or the SSE2 code runs several times slower.
    _mm256_zeroupper();
    BlendCoverageSpanSse2(to + i, from + i, count - i);
}

__attribute__((target("avx2"))) inline __m256i Divide255Avx2(__m256i product) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(product, _mm256_set1_epi16(static_cast<std::int16_t>(0x8081))), 7);
}

/// LaneTintSse2 for eight pixels.
struct LaneTintAvx2 {
    __m256i even;
    __m256i odd;
    __m256i alpha;
};

__attribute__((target("avx2"))) inline LaneTintAvx2 ToLanesAvx2(PixelTint tint) {
    return {_mm256_set1_epi32(static_cast<int>(Word{tint.r} << 16 | tint.b)), _mm256_set1_epi32(tint.g),
            _mm256_set1_epi16(tint.a)};
}

/// BlendTintedFourSse2 for eight pixels.
__attribute__((target("avx2"))) inline __m256i BlendTintedEightAvx2(__m256i tintedEven, __m256i tintedOdd,
                                                                    __m256i alpha, __m256i tintAlpha, __m256i d) {
    const __m256i lowBytes = _mm256_set1_epi16(k_full);
    const __m256i a = Divide255Avx2(_mm256_mullo_epi16(alpha, tintAlpha));
    const __m256i weights = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i keep = _mm256_xor_si256(weights, lowBytes);
    const __m256i even = _mm256_add_epi16(Divide255Avx2(_mm256_mullo_epi16(tintedEven, weights)),
                                          Divide255Avx2(_mm256_mullo_epi16(_mm256_and_si256(d, lowBytes), keep)));
    const __m256i odd = _mm256_add_epi16(Divide255Avx2(_mm256_mullo_epi16(tintedOdd, weights)),
                                         Divide255Avx2(_mm256_mullo_epi16(_mm256_srli_epi16(d, 8), keep)));
    return _mm256_and_si256(_mm256_or_si256(even, _mm256_slli_epi16(odd, 8)), _mm256_set1_epi32(0x00FFFFFF));
}

template <bool bPixelAlpha>
__attribute__((target("avx2"))) inline __m256i BlendTintedImageEightAvx2(__m256i s, __m256i d,
                                                                         const LaneTintAvx2& tint) {
    const __m256i lowBytes = _mm256_set1_epi16(k_full);
    const __m256i tintedEven = Divide255Avx2(_mm256_mullo_epi16(_mm256_and_si256(s, lowBytes), tint.even));
    const __m256i tintedOdd = Divide255Avx2(_mm256_mullo_epi16(_mm256_srli_epi16(s, 8), tint.odd));
    const __m256i alpha = bPixelAlpha ? _mm256_srli_epi32(s, 24) : _mm256_set1_epi32(k_full);
    return BlendTintedEightAvx2(tintedEven, tintedOdd, alpha, tint.alpha, d);
}

template <bool bPixelAlpha>
__attribute__((target("avx2"))) void BlendTintedSpanAvx2(Word* to, const Word* from, int count, PixelTint tint) {
    const LaneTintAvx2 lanes = ToLanesAvx2(tint);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), BlendTintedImageEightAvx2<bPixelAlpha>(s, d, lanes));
    }
    // As in BlendCoverageSpanAvx2.
    _mm256_zeroupper();
    BlendTintedSpanSse2<bPixelAlpha>(to + i, from + i, count - i, tint);
}

__attribute__((target("avx2"))) inline __m256i BlendTintedCoverageEightAvx2(__m256i d, std::uint64_t coverage,
                                                                            const LaneTintAvx2& tint) {
    const __m256i alpha = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(coverage)));
    return BlendTintedEightAvx2(tint.even, tint.odd, alpha, tint.alpha, d);
}

__attribute__((target("avx2"))) void BlendTintedCoverageSpanAvx2(Word* to, const std::uint8_t* from, int count,
                                                                 PixelTint tint) {
    const LaneTintAvx2 lanes = ToLanesAvx2(tint);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t coverage = 0;
        std::memcpy(&coverage, from + i, sizeof(coverage));
        if (coverage == 0)
            continue;
        const auto at = reinterpret_cast<__m256i*>(to + i);
        _mm256_storeu_si256(at, BlendTintedCoverageEightAvx2(_mm256_loadu_si256(at), coverage, lanes));
    }
    // As in BlendCoverageSpanAvx2.
    _mm256_zeroupper();
    BlendTintedCoverageSpanSse2(to + i, from + i, count - i, tint);
}

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

/// Asked before the first frame, so that the many short rows of glyphs do not each pay for a guarded question.
const bool s_bHasAvx2 = HasAvx2();
bool s_bAvx2 = s_bHasAvx2;
#endif

void BlendPixelAlphaSpan(Word* to, const Word* from, int count) {
#if defined(__x86_64__)
    if (s_bAvx2)
        return BlendPixelAlphaSpanAvx2(to, from, count);
#endif
#if defined(__SSE2__)
    BlendPixelAlphaSpanSse2(to, from, count);
#else
    BlendPixelAlphaTail(to, from, count);
#endif
}

/// `from` holds premultiplied pixels.
void BlendPremultipliedSpan(Word* to, const Word* from, int count) {
#if defined(__x86_64__)
    if (s_bAvx2)
        return BlendPremultipliedSpanAvx2(to, from, count);
#endif
#if defined(__SSE2__)
    BlendPremultipliedSpanSse2(to, from, count);
#else
    BlendPremultipliedTail(to, from, count);
#endif
}

/// SDL's blend of an opaque image with one alpha for all of it: the step from the target to the image, times the
/// alpha, shifted down (towards minus infinity) by eight bits.
void BlendSurfaceAlphaSpan(Word* to, const Word* from, int count, Word alpha) {
    for (int i = 0; i < count; ++i) {
        const Word s = from[i];
        const Word d = to[i];
        const auto mix = [&](int shift) {
            const auto step =
                static_cast<std::int32_t>(Channel(s, shift)) - static_cast<std::int32_t>(Channel(d, shift));
            return static_cast<Word>(
                       (static_cast<std::int32_t>(Channel(d, shift)) + (step * static_cast<std::int32_t>(alpha) >> 8)) &
                       0xFF)
                   << shift;
        };
        to[i] = mix(16) | mix(8) | mix(0);
    }
}

/// SDL's generic blend with a tint: the colour is tinted, the alpha multiplied, both divided by 255, and the colour
/// is then weighted by the alpha.
template <bool bPixelAlpha>
void BlendTintedTail(Word* to, const Word* from, int count, PixelTint tint) {
    for (int i = 0; i < count; ++i) {
        const Word s = from[i];
        const Word d = to[i];
        const Word a = (bPixelAlpha ? Alpha(s) : k_full) * tint.a / k_full;
        const Word keep = k_full - a;
        const auto mix = [&](int shift, Word by) {
            const Word tinted = Channel(s, shift) * by / k_full;
            return (tinted * a / k_full + keep * Channel(d, shift) / k_full) << shift;
        };
        to[i] = mix(16, tint.r) | mix(8, tint.g) | mix(0, tint.b);
    }
}

/// Tinted art, such as a card lit or faded, in vectors.
template <bool bPixelAlpha>
void BlendTintedSpan(Word* to, const Word* from, int count, PixelTint tint) {
#if defined(__x86_64__)
    if (s_bAvx2)
        return BlendTintedSpanAvx2<bPixelAlpha>(to, from, count, tint);
#endif
#if defined(__SSE2__)
    BlendTintedSpanSse2<bPixelAlpha>(to, from, count, tint);
#else
    BlendTintedTail<bPixelAlpha>(to, from, count, tint);
#endif
}

/// The colour through a row of coverage, as through its image of white. Text is the most frequent blend of short
/// rows, so the coverage goes into the vectors as it is.
void BlendCoverageSpan(Word* to, const std::uint8_t* from, int count, PixelTint color) {
#if defined(__x86_64__)
    if (s_bAvx2) {
        if (color.IsWhite())
            return BlendCoverageSpanAvx2(to, from, count);
        return BlendTintedCoverageSpanAvx2(to, from, count, color);
    }
#endif
#if defined(__SSE2__)
    if (color.IsWhite())
        return BlendCoverageSpanSse2(to, from, count);
    BlendTintedCoverageSpanSse2(to, from, count, color);
#else
    for (int i = 0; i < count; ++i) {
        const Word white = Word{from[i]} << 24 | 0xFFFFFF;
        if (color.IsWhite())
            BlendPixelAlphaTail(to + i, &white, 1);
        else
            BlendTintedTail<true>(to + i, &white, 1, color);
    }
#endif
}

/// SDL's blended fill: the colour times its alpha, and the target times the rest, each divided by 255.
void BlendFillTail(Word* to, int count, PixelTint color) {
    const Word a = color.a;
    const Word keep = k_full - a;
    const Word r = color.r * a / k_full;
    const Word g = color.g * a / k_full;
    const Word b = color.b * a / k_full;
    for (int i = 0; i < count; ++i) {
        const Word d = to[i];
        to[i] = (keep * Channel(d, 16) / k_full + r) << 16 | (keep * Channel(d, 8) / k_full + g) << 8 |
                (keep * Channel(d, 0) / k_full + b);
    }
}

#if defined(__SSE2__)
/// Four pixels at a time, each channel in 16 bits. A product of two bytes divided by 255 is (x + 1 + (x >> 8)) >> 8
/// exactly, which 16 bits hold: the compiler's own division works in 32 bits, four channels at a time. Translucent
/// country boxes and panels cover much of the board, so this blend is the most frequent one.
void BlendFillSpan(Word* to, int count, PixelTint color) {
    const Word a = color.a;
    const __m128i keep = _mm_set1_epi16(static_cast<std::int16_t>(k_full - a));
    const __m128i one = _mm_set1_epi16(1);
    // The colour's share, in the order of a pixel's bytes in memory (blue, green, red, the unused byte) twice over.
    const auto share = [&](std::uint8_t channel) { return static_cast<std::int16_t>(channel * a / k_full); };
    const __m128i colour = _mm_setr_epi16(share(color.b), share(color.g), share(color.r), 0, share(color.b),
                                          share(color.g), share(color.r), 0);
    const __m128i noFourthByte = _mm_set1_epi32(0x00FFFFFF);
    const __m128i zero = _mm_setzero_si128();
    const auto blend = [&](__m128i target) {
        const __m128i product = _mm_mullo_epi16(target, keep);
        const __m128i quotient =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
        return _mm_add_epi16(quotient, colour);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i blended = _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero)), blend(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_and_si128(blended, noFourthByte));
    }
    BlendFillTail(to + i, count - i, color);
}
#else
void BlendFillSpan(Word* to, int count, PixelTint color) {
    BlendFillTail(to, count, color);
}
#endif

Word* RowOf(const PixelTarget& target, int x, int y) {
    return target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + x;
}

/// Blends a row of an image with alpha and without a tint, copying the opaque run in its middle.
void BlendRowWithRun(Word* to, const Word* from, int begin, int end, std::pair<int, int> run) {
    const int runBegin = std::clamp(run.first, begin, end);
    const int runEnd = std::clamp(run.second, runBegin, end);
    BlendPixelAlphaSpan(to, from + begin, runBegin - begin);
    CopySpan(to + (runBegin - begin), from + runBegin, runEnd - runBegin);
    BlendPixelAlphaSpan(to + (runEnd - begin), from + runEnd, end - runEnd);
}

/// Where a blit lands, cut as SDL cuts one: first to the image, then to the target, moving the other side along.
struct BlitPlace {
    PixelRect onTarget;
    int fromX = 0;
    int fromY = 0;
};

BlitPlace PlaceBlit(const PixelTarget& target, int atX, int atY, int width, int height, PixelRect source) {
    const PixelRect inImage = source.Intersection({0, 0, width, height});
    atX += inImage.x - source.x;
    atY += inImage.y - source.y;
    const PixelRect onTarget =
        PixelRect{atX, atY, inImage.width, inImage.height}.Intersection({0, 0, target.width, target.height});
    return {onTarget, inImage.x + onTarget.x - atX, inImage.y + onTarget.y - atY};
}

} // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void PixelImage::FindOpaqueRuns() {
    opaqueRuns.clear();
    bTranslucent = !bOpaque &&
                   std::ranges::none_of(pixels, [](Word pixel) { return Alpha(pixel) == 0 || Alpha(pixel) == k_full; });
    premultiplied.clear();
    if (bTranslucent) {
        premultiplied.reserve(pixels.size());
        for (const Word pixel : pixels) {
            const Word a = Alpha(pixel);
            const auto share = [&](int shift) { return (Channel(pixel, shift) * a >> 8) << shift; };
            premultiplied.push_back((k_full - a) << 24 | share(16) | share(8) | share(0));
        }
    }
    if (bOpaque)
        return;
    for (int y = 0; y < height; ++y) {
        const Word* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::pair<int, int> longest;
        for (int x = 0, start = 0; x <= width; ++x) {
            if (x < width && Alpha(row[x]) == k_full)
                continue;
            if (x - start > longest.second - longest.first)
                longest = {start, x};
            start = x + 1;
        }
        opaqueRuns.emplace_back(static_cast<std::int16_t>(longest.first), static_cast<std::int16_t>(longest.second));
    }
    // Art that is translucent all over is blended a whole row at a time.
    if (std::ranges::all_of(opaqueRuns, [](const auto& run) { return run.first == run.second; }))
        opaqueRuns.clear();
}

namespace blitter {

void Fill(const PixelTarget& target, PixelRect rect, PixelTint color, PixelBlend blend) {
    rect = rect.Intersection({0, 0, target.width, target.height});
    if (rect.IsEmpty())
        return;
    const Word opaque = Word{color.r} << 16 | Word{color.g} << 8 | color.b;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        Word* row = RowOf(target, rect.x, y);
        if (blend == PixelBlend::Replace)
            FillSpan(row, opaque, rect.width);
        else
            BlendFillSpan(row, rect.width, color);
    }
}

void Copy(const PixelTarget& target, int atX, int atY, const PixelImage& image, PixelRect source, PixelTint tint,
          PixelBlend blend) {
    const BlitPlace place = PlaceBlit(target, atX, atY, image.width, image.height, source);
    if (place.onTarget.IsEmpty())
        return;
    const PixelRect& onTarget = place.onTarget;
    const int fromX = place.fromX;
    const int fromY = place.fromY;
    const bool bWhite = tint.r == UINT8_MAX && tint.g == UINT8_MAX && tint.b == UINT8_MAX;
    // An opaque image blended with an opaque tint covers what lies beneath, as it does in SDL.
    const bool bCovers = blend == PixelBlend::Replace || (image.bOpaque && tint.a == UINT8_MAX);
    // Read once: a store of a pixel may change an int, for all the compiler knows, so it would read them again for
    // each of the many short rows.
    const bool bOpaque = image.bOpaque;
    const bool bPlain = tint.IsWhite();
    const bool bTranslucent = image.bTranslucent;
    const bool bRuns = !image.opaqueRuns.empty();
    const Word* const pixels = image.pixels.data();
    const Word* const premultiplied = image.premultiplied.data();
    const std::ptrdiff_t imageWidth = image.width;
    const std::ptrdiff_t pitch = target.pitch;
    const int count = onTarget.width;

    Word* to = RowOf(target, onTarget.x, onTarget.y);
    std::ptrdiff_t at = fromY * imageWidth + fromX;
    for (int row = 0; row < onTarget.height; ++row, to += pitch, at += imageWidth) {
        const Word* from = pixels + at;
        if (bCovers && bWhite)
            CopySpan(to, from, count);
        else if (bCovers)
            ModulateSpan(to, from, count, tint);
        else if (bOpaque && bWhite)
            BlendSurfaceAlphaSpan(to, from, count, tint.a);
        else if (bOpaque)
            BlendTintedSpan<false>(to, from, count, tint);
        else if (bPlain && bTranslucent)
            BlendPremultipliedSpan(to, premultiplied + at, count);
        else if (bPlain && !bRuns)
            BlendPixelAlphaSpan(to, from, count);
        else if (bPlain)
            BlendRowWithRun(to, from - fromX, fromX, fromX + count,
                            image.opaqueRuns[static_cast<std::size_t>(fromY + row)]);
        else
            BlendTintedSpan<true>(to, from, count, tint);
    }
}

void BlendCoverage(const PixelTarget& target, int atX, int atY, const CoverageImage& image, PixelRect source,
                   PixelTint color) {
    const BlitPlace place = PlaceBlit(target, atX, atY, image.width, image.height, source);
    const PixelRect& onTarget = place.onTarget;
    for (int row = 0; row < onTarget.height; ++row) {
        const std::uint8_t* from =
            image.coverage.data() + static_cast<std::ptrdiff_t>(place.fromY + row) * image.width + place.fromX;
        BlendCoverageSpan(RowOf(target, onTarget.x, onTarget.y + row), from, onTarget.width, color);
    }
}

void BlendRow(const PixelTarget& target, int x, int y, int count, PixelTint color) {
    const PixelRect row = PixelRect{x, y, count, 1}.Intersection({0, 0, target.width, target.height});
    if (row.IsEmpty())
        return;
    // The pixels of the surface that SDL blits, a stretch at a time.
    constexpr int k_stretch = 64;
    std::array<Word, k_stretch> source;
    source.fill(Word{color.a} << 24 | Word{color.r} << 16 | Word{color.g} << 8 | color.b);
    Word* to = RowOf(target, row.x, row.y);
    for (int done = 0; done < row.width; done += k_stretch)
        BlendPixelAlphaSpan(to + done, source.data(), std::min(k_stretch, row.width - done));
}

void Copy(const PixelTarget& target, int atX, int atY, const PixelTarget& from, PixelRect source) {
    const auto [onTarget, fromX, fromY] = PlaceBlit(target, atX, atY, from.width, from.height, source);
    for (int row = 0; row < onTarget.height; ++row)
        CopySpan(RowOf(target, onTarget.x, onTarget.y + row), RowOf(from, fromX, fromY + row), onTarget.width);
}

BlitterVectors GetVectors() {
#if defined(__x86_64__)
    if (s_bAvx2)
        return BlitterVectors::Avx2;
#endif
    return BlitterVectors::Sse2;
}

void SetVectors(BlitterVectors vectors) {
#if defined(__x86_64__)
    s_bAvx2 = vectors == BlitterVectors::Avx2 && s_bHasAvx2;
#else
    static_cast<void>(vectors);
#endif
}

} // namespace blitter

} // namespace engine
