#include "engine/render/gpu/compiler_code.h"

#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::CompilerCode {
namespace {

// The library that holds the software renderer's code generator.
constexpr std::string_view Library = "libLLVM";
// About a second of frames: a burst of compilations, as a battle's first frames bring, pages the code in once.
constexpr int ReleaseEvery = 64;

struct Range {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
};

std::vector<Range> ranges;
int framesSinceRelease = 0;

// A line of /proc/self/maps: "begin-end perms offset device inode path".
bool IsCompilerCode(const std::string& line, Range& range) {
    std::istringstream fields(line);
    std::string span;
    std::string perms;
    std::string skipped;
    std::string path;
    fields >> span >> perms >> skipped >> skipped >> skipped >> path;
    const std::size_t slash = path.rfind('/');
    const std::string_view file =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    // Only private, read-only code: writable or shared pages could hold what exists nowhere else.
    if (perms != "r-xp" || !file.starts_with(Library)) return false;
    const std::size_t dash = span.find('-');
    if (dash == std::string::npos) return false;
    range = {std::stoull(span.substr(0, dash), nullptr, 16), std::stoull(span.substr(dash + 1), nullptr, 16)};
    return range.End > range.Begin;
}

}  // namespace

void Find() {
    ranges.clear();
    framesSinceRelease = 0;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    Range range;
    while (std::getline(maps, line)) {
        if (IsCompilerCode(line, range)) ranges.push_back(range);
    }
    Release();
}

void OnFramePresented() {
    if (ranges.empty() || ++framesSinceRelease < ReleaseEvery) return;
    Release();
}

void Release() {
    framesSinceRelease = 0;
    for (const Range& range : ranges) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the address comes from the process's own map.
        madvise(reinterpret_cast<void*>(range.Begin), range.End - range.Begin, MADV_DONTNEED);
    }
}

}  // namespace engine::CompilerCode
