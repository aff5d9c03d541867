// Takes libFuzzer's place in builds that have none: it runs the fuzz target once on each file it is given.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << "Cannot read " << argv[i] << '\n';
            return 1;
        }
        std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        // Spare capacity would hide a read past the end from the sanitizer.
        input.shrink_to_fit();
        std::cout << "Replaying " << argv[i] << std::endl;
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return 0;
}
