#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The pixels of an image. It is shared as `const`, so a backend may keep a texture of it for as long as it lives.
struct Bitmap {
    /// Where it came from, such as its resource path.
    std::string name;
    int width = 0;
    int height = 0;
    /// Rows from the top down, four bytes a pixel: red, green, blue and an alpha that is not premultiplied.
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
