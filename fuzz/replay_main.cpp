// Replays inputs through a fuzz target without libFuzzer: every file given,
// and every file in every folder given, once. Fails when an input takes
// longer than the limit (seconds, ZV_FUZZ_LIMIT_S, default 5): the inputs
// kept here include ones that used to hang.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    const char *limit_env = std::getenv("ZV_FUZZ_LIMIT_S");
    const double limit = limit_env ? std::atof(limit_env) : 5.0;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto &e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file())
                    files.push_back(e.path());
        } else {
            files.push_back(p);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    std::sort(files.begin(), files.end());
    int slow = 0;
    for (const fs::path &f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto start = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %zu bytes, %.3f s\n", f.string().c_str(), bytes.size(), s);
        if (s > limit) {
            std::fprintf(stderr, "%s took %.1f s (limit %.1f s)\n", f.string().c_str(), s, limit);
            ++slow;
        }
    }
    return slow ? 1 : 0;
}
