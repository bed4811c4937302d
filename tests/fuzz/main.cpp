// What libFuzzer calls. `fuzz` lists the targets; `fuzz --NAME FOLDER` puts the seeds into that corpus and fuzzes;
// `fuzz --NAME FILE` runs one input again.
#include <fmt/format.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/data/json.h"
#include "tests/fuzz/json_mutator.h"
#include "tests/support/real_content.h"

using namespace Tavrin::Ostra::Fuzz;

// libFuzzer defines this but has no header for it, so it is declared by hand.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

std::unique_ptr<Target> target;
JsonMutator mutator;

// libFuzzer ends the program from inside its loop, while a server's threads still read the content.
void EndBeforeTheContent() {
    // Exit handlers run in reverse order, so the catalog must exist before on_exit is called; the
    // handler then runs ahead of its destruction.
    RealCatalog();
    on_exit(
        [](int status, void*) {
            // _Exit skips the remaining exit handlers, the sanitizer's own leak check among them,
            // so the check is made here.
            __lsan_do_leak_check();
            std::_Exit(status);
        },
        nullptr);
}

std::optional<Json> TryParse(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void Sow(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : target->Seeds()) {
        std::ofstream(corpus / fmt::format("seed-{}", ++number), std::ios::binary) << seed;
        if (const std::optional<Json> document = TryParse(seed)) mutator.Learn(*document);
    }
    // Learnt after the seeds, whose values thus get the limited places under each key first.
    ContentLists content = RealCatalog().Lists();
    content.localizations.reset();
    mutator.Learn(ToJsonValue(content), "content");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::vector<std::string> arguments(*argv + 1, *argv + *argc);
    for (const auto& [name, make] : Targets()) {
        if (arguments.empty()) fmt::print("{}\n", name);
        if (std::ranges::count(arguments, "--" + name) > 0) target = make();
    }
    // Without arguments the names have been listed and that is a success; arguments that name no
    // target end with 2.
    if (!target) std::exit(arguments.empty() ? 0 : 2);
    EndBeforeTheContent();
    // A file to run again is no directory, so it brings no seeds.
    if (std::filesystem::is_directory(arguments.back())) Sow(arguments.back());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    RunInput(*target, {data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr unsigned OneInThisManyAsBytes = 16;
    std::optional<Json> document = TryParse({data, size});
    // Seeds divisible by 16 go to libFuzzer's own mutation of bytes, as do inputs that are not
    // JSON and results that are too long. `data` is still unchanged then.
    if (document && seed % OneInThisManyAsBytes != 0) {
        const std::string mutated = mutator.Mutate(std::move(*document), seed).Dump();
        if (mutated.size() <= maxSize) return mutated.copy(data, maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
