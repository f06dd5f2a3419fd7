// Feeds every file of a fuzz target's corpus (fuzz/corpus/<target>/, or the files and folders
// given as arguments) to the target once. A crash or sanitizer report fails the run; an empty
// corpus fails too, so a lost corpus cannot pass unnoticed.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& place)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(place)) {
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(place)) {
        files.push_back(place);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> places;
    for (int i = 1; i < argc; ++i)
        places.emplace_back(argv[i]);
    if (places.empty()) {
        const char* source = std::getenv("QUADREL_SOURCE_DIR");
        if (!source) {
            std::fprintf(stderr, "QUADREL_SOURCE_DIR is not set and no corpus was given\n");
            return 2;
        }
        places.push_back(std::filesystem::path(source) / "fuzz" / "corpus" / QUADREL_FUZZ_TARGET);
    }
    std::size_t replayed = 0;
    for (const auto& place : places) {
        for (const auto& file : inputsOf(place)) {
            const std::vector<std::uint8_t> bytes = bytesOf(file);
            std::fprintf(stderr, "%s\n", file.filename().c_str());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("%s: %zu inputs replayed\n", QUADREL_FUZZ_TARGET, replayed);
    return replayed > 0 ? 0 : 1;
}
