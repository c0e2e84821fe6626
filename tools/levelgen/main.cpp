// levelgen: builds the game's level file from Debian's SCOWL word lists.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Blocklist.h"
#include "CatalogueWriter.h"
#include "LevelGenerator.h"
#include "WheelIndex.h"
#include "WordLists.h"

namespace {

constexpr std::uint64_t kDefaultSeed = levelgen::LevelGenerator::kShippedSeed;

void Usage() {
    std::fprintf(stderr,
                 "usage: levelgen [--seed N] [--out FILE] [--words DIR] [--blocklist FILE] [--not-targets FILE]\n"
                 "  --seed N            random seed (default %llu)\n"
                 "  --out FILE          level file to write (default content/Lexitome.xml)\n"
                 "  --words DIR         SCOWL word lists (default /usr/share/dict/scowl)\n"
                 "  --blocklist FILE    words never used (default tools/levelgen/blocklist.txt)\n"
                 "  --not-targets FILE  words kept as extras only (default tools/levelgen/not_targets.txt)\n",
                 static_cast<unsigned long long>(kDefaultSeed));
}

bool ParseSeed(const std::string& text, std::uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    seed = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = kDefaultSeed;
    std::string out = std::string(LUMORA_SOURCE_DIR) + "/content/Lexitome.xml";
    std::string words = "/usr/share/dict/scowl";
    std::string blockPath = std::string(LUMORA_SOURCE_DIR) + "/tools/levelgen/blocklist.txt";
    std::string notTargetsPath = std::string(LUMORA_SOURCE_DIR) + "/tools/levelgen/not_targets.txt";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "levelgen: %s needs a value\n", arg.c_str());
            Usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--seed") {
            if (!ParseSeed(value, seed)) {
                std::fprintf(stderr, "levelgen: bad seed \"%s\"\n", value.c_str());
                return 2;
            }
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--words") {
            words = value;
        } else if (arg == "--blocklist") {
            blockPath = value;
        } else if (arg == "--not-targets") {
            notTargetsPath = value;
        } else {
            std::fprintf(stderr, "levelgen: unknown option %s\n", arg.c_str());
            Usage();
            return 2;
        }
    }

    std::string error;
    levelgen::WordLists lists;
    levelgen::Blocklist blocklist;
    levelgen::Blocklist notTargets;
    if (!lists.Load(words, error) || !blocklist.Load(blockPath, error) || !notTargets.Load(notTargetsPath, error)) {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    const levelgen::WheelIndex index(lists, blocklist, 8, &notTargets);
    levelgen::LevelGenerator generator(index, seed);
    levelgen::Catalogue catalogue;
    if (!generator.Generate(levelgen::LevelGenerator::Shape{}, catalogue, error) ||
        !levelgen::CatalogueWriter::WriteFile(catalogue, out, error)) {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("levelgen: wrote %s (seed %llu)\n", out.c_str(), static_cast<unsigned long long>(seed));
    return 0;
}
