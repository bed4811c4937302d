#include "engine/ui/draw/pictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/base/fault.h"
#include "engine/render/gpu/screen.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

// One axis of an area mean: each target cell takes the source cells it covers, in part at its two ends.
struct Span {
    int First = 0;
    std::vector<float> Weights;
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int cell = 0; cell < to; ++cell) {
        const float start = static_cast<float>(cell) * step;
        const float end = std::min(start + step, static_cast<float>(from));
        Span& span = spans[static_cast<std::size_t>(cell)];
        span.First = static_cast<int>(std::floor(start));
        for (int source = span.First; static_cast<float>(source) < end; ++source) {
            const float covered =
                std::min(end, static_cast<float>(source + 1)) - std::max(start, static_cast<float>(source));
            span.Weights.push_back(covered / step);
        }
    }
    return spans;
}

// The width and height that a PNG file's header gives, or nothing for a file that is not one.
std::optional<Vec2> PngSize(const std::filesystem::path& file) {
    constexpr std::array<unsigned char, 16> Start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(Start.begin(), Start.end(), header.begin())) {
        return std::nullopt;
    }
    const auto number = [&header](std::size_t at) {
        return static_cast<float>(std::uint32_t{header[at]} << 24U | std::uint32_t{header[at + 1]} << 16U |
                                  std::uint32_t{header[at + 2]} << 8U | std::uint32_t{header[at + 3]});
    };
    const Vec2 size(number(16), number(20));
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

// `size` made of a picture whose rows `rowOf` gives from the top down, each row asked for once and in order. Each
// pixel is the mean of the area it covers, with colours weighed by their alpha.
template <class RowOf>
Image Reduced(int fromWidth, int fromHeight, glm::ivec2 size, RowOf rowOf) {
    const std::vector<Span> across = Spans(fromWidth, size.x);
    const std::vector<Span> down = Spans(fromHeight, size.y);
    const auto width = static_cast<std::size_t>(fromWidth);
    const auto columns = static_cast<std::size_t>(size.x);
    const auto last = static_cast<int>(width) - 1;
    // Premultiplied sums, so that a transparent pixel lends no colour to its neighbours. Each source row is
    // premultiplied and summed across once, a whole row at a time, which reads memory in order: the reduction of a
    // picture as it is first drawn runs on the main thread. Only the rows that one target row covers are held, so a
    // picture that fills the screen is reduced without megabytes beside it.
    std::size_t bandRows = 1;
    for (const Span& span : down) bandRows = std::max(bandRows, span.Weights.size());
    std::vector<Vec4> line(width);
    std::vector<Vec4> band(columns * bandRows);
    const auto bandRow = [&](int y) { return &band[static_cast<std::size_t>(y) % bandRows * columns]; };
    const auto sumAcross = [&](int y) {
        const Pixel* pixels = rowOf(y);
        for (std::size_t x = 0; x < width; ++x) {
            const Pixel pixel = pixels[x];
            const float alpha = pixel.A / 255.0F;
            line[x] = Vec4(pixel.R * alpha, pixel.G * alpha, pixel.B * alpha, pixel.A);
        }
        Vec4* row = bandRow(y);
        for (std::size_t x = 0; x < columns; ++x) {
            const Span& span = across[x];
            Vec4 sum(0);
            for (std::size_t i = 0; i < span.Weights.size(); ++i)
                sum +=
                    span.Weights[i] * line[static_cast<std::size_t>(std::min(span.First + static_cast<int>(i), last))];
            row[x] = sum;
        }
    };
    Image reduced(size.x, size.y);
    std::vector<Vec4> sums(columns);
    int next = 0;
    for (int y = 0; y < size.y; ++y) {
        const Span& span = down[static_cast<std::size_t>(y)];
        const int lastRow = std::min(span.First + static_cast<int>(span.Weights.size()) - 1, fromHeight - 1);
        for (; next <= lastRow; ++next) sumAcross(next);
        std::ranges::fill(sums, Vec4(0));
        for (std::size_t i = 0; i < span.Weights.size(); ++i) {
            const Vec4* row = bandRow(std::min(span.First + static_cast<int>(i), fromHeight - 1));
            const float weight = span.Weights[i];
            for (std::size_t x = 0; x < columns; ++x) sums[x] += weight * row[x];
        }
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F));
        };
        Pixel* out = reduced.Data() + static_cast<std::size_t>(y) * columns;
        for (std::size_t x = 0; x < columns; ++x) {
            const Vec4& sum = sums[x];
            const float alpha = sum.a / 255.0F;
            out[x] = alpha > 0
                         ? Pixel{channel(sum.r / alpha), channel(sum.g / alpha), channel(sum.b / alpha), channel(sum.a)}
                         : Pixel{};
        }
    }
    return reduced;
}

}  // namespace

Pictures::Pictures() : mailbox(Loop::GetMailbox()) {
    // The decoder readies itself on its first picture, and that must not happen on two threads at once.
    Image::ReadyDecoder();
    // The lobby's pictures, decoded again as a battle is left, are ready well before the reward's windows have been
    // gone through; one core stays for the loop.
    constexpr unsigned MostDecoders = 3;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, MostDecoders + 1) - 1;
    for (unsigned index = 0; index < count; ++index) {
        decoders.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
}

Pictures::~Pictures() {
    for (std::jthread& decoder : decoders) decoder.request_stop();
    wake.notify_all();
}

Pictures::Unpackers::~Unpackers() {
    for (std::jthread& each : threads) each.request_stop();
    wake.notify_all();
}

void Pictures::Unpackers::Run(std::packaged_task<void()> work) {
    // As many as a window's pictures keep busy side by side, made when the first is unpacked.
    constexpr unsigned MostThreads = 4;
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(work));
        if (threads.empty()) {
            const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, MostThreads);
            for (unsigned index = 0; index < count; ++index) {
                threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
            }
        }
    }
    wake.notify_one();
}

void Pictures::Unpackers::Serve(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
        auto task = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        task();
    }
}

glm::ivec2 Pictures::Fitted(Vec2 fileSize, int side) {
    const float longer = std::max(fileSize.x, fileSize.y);
    if (longer <= 0) return {0, 0};
    const float scale = std::min(1.0F, static_cast<float>(side) / longer);
    return glm::max(glm::ivec2(glm::round(fileSize * scale)), glm::ivec2(1));
}

Image Pictures::Reduce(const Image& from, glm::ivec2 size) {
    if (size.x >= from.Width() && size.y >= from.Height()) return from;
    return Reduced(from.Width(), from.Height(), size,
                   [&from](int y) { return from.Data() + static_cast<std::ptrdiff_t>(y) * from.Width(); });
}

Pictures::Packed Pictures::Packed::Of(const DecodedPicture& picture, Packing packing) {
    const Image& pixels = *picture.Pixels;
    const auto bytes = static_cast<uLong>(pixels.Width()) * static_cast<uLong>(pixels.Height()) * sizeof(Pixel);
    Packed packed{std::vector<std::uint8_t>(compressBound(bytes)), {pixels.Width(), pixels.Height()}, picture.FileSize};
    uLongf packedSize = packed.Bytes.size();
    const int status = compress2(packed.Bytes.data(), &packedSize, reinterpret_cast<const Bytef*>(pixels.Data()), bytes,
                                 packing == Packing::Tight ? Z_DEFAULT_COMPRESSION : Z_BEST_SPEED);
    Expect(status == Z_OK, "A picture could not be packed.");
    packed.Bytes.resize(packedSize);
    packed.Bytes.shrink_to_fit();
    return packed;
}

DecodedPicture Pictures::Packed::Unpacked() const {
    DecodedPicture picture{std::make_shared<Image>(Size.x, Size.y), FileSize};
    const auto bytes = static_cast<uLongf>(Size.x) * static_cast<uLongf>(Size.y) * sizeof(Pixel);
    uLongf unpackedSize = bytes;
    const int status = uncompress(reinterpret_cast<Bytef*>(picture.Pixels->Data()), &unpackedSize, Bytes.data(),
                                  static_cast<uLong>(Bytes.size()));
    Expect(status == Z_OK && unpackedSize == bytes, "A kept picture could not be unpacked.");
    return picture;
}

// A picture made smaller is reduced from the file's own rows as they are converted: beside the decoded file there is
// no second copy of it, which for one that fills the screen was megabytes at the moment a battle's first frames drew.
DecodedPicture Pictures::Decode(const std::filesystem::path& file, int side) {
    ImageRows rows(file);
    const Vec2 size(rows.Width(), rows.Height());
    const glm::ivec2 kept = Fitted(size, side);
    if (kept != glm::ivec2(rows.Width(), rows.Height())) {
        return {
            std::make_shared<Image>(Reduced(rows.Width(), rows.Height(), kept, [&rows](int y) { return rows.Row(y); })),
            size};
    }
    auto whole = std::make_shared<Image>(rows.Width(), rows.Height());
    for (int y = 0; y < rows.Height(); ++y) std::copy_n(rows.Row(y), rows.Width(), &whole->At(0, y));
    return {std::move(whole), size};
}

int Pictures::PreparedPixels() {
    const Vec2 pixelsPerUnit = glm::max(Screen::Size(), Vec2(1)) / ReferenceSize;
    return RoundToInt(PreparedSide * std::max(1.0F, std::min(pixelsPerUnit.x, pixelsPerUnit.y)));
}

void Pictures::Prepare(const std::vector<std::string>& paths) {
    const int side = PreparedPixels();
    std::vector<Job> added;
    for (const std::string& path : paths) {
        if (decoded.contains(path) || queued.contains(path)) continue;
        if (auto file = FindAsset(path + ".png")) {
            queued[path] = true;
            added.push_back({path, std::move(*file), side, generation});
        }
    }
    const std::scoped_lock lock(mutex);
    jobs.insert(jobs.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    wake.notify_one();
}

void Pictures::ReduceLater(const std::string& path, std::shared_ptr<const Image> pixels, glm::ivec2 size) {
    ++reducing;
    const std::scoped_lock lock(mutex);
    // Ahead of the pictures being prepared: it is on the screen now.
    jobs.push_front(
        {.Path = path, .Generation = generation, .Pixels = std::move(pixels), .Size = size, .Work = Loop::BeginWork()});
    wake.notify_one();
}

std::vector<std::pair<std::string, Image>> Pictures::TakeReduced() {
    return std::exchange(reduced, {});
}

void Pictures::Serve(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        Run(job);
    }
}

void Pictures::Run(Job& job) {
    if (job.Pixels) {
        auto image = std::make_shared<Image>(Reduce(*job.Pixels, job.Size));
        mailbox->Post([this, path = std::move(job.Path), image, from = job.Generation, work = std::move(job.Work)] {
            if (from != generation) return;
            --reducing;
            reduced.emplace_back(path, std::move(*image));
        });
        return;
    }
    try {
        auto picture = std::make_shared<Packed>(Packed::Of(Decode(job.File, job.Side), Packed::Packing::Tight));
        mailbox->Post(
            [this, path = std::move(job.Path), picture, from = job.Generation] { Keep(path, *picture, from); });
    } catch (const std::exception&) {
        // Drawing it reads the file again, and says what is wrong with it.
        mailbox->Post([this, path = std::move(job.Path)] { queued.erase(path); });
    }
}

void Pictures::Keep(const std::string& path, const Packed& picture, int from) {
    queued.erase(path);
    // One drawn before it was ready has been decoded then already. The copy is made here, so that the decoding
    // thread's memory holds nothing for long and goes back to the system.
    if (from == generation && !decoded.contains(path)) Remember(path, picture);
}

void Pictures::Remember(const std::string& path, Packed picture) {
    picture.LastUse = ++uses;
    const std::size_t bytes = picture.Bytes.size();
    auto [entry, isNew] = decoded.try_emplace(path);
    if (!isNew) keptBytes -= entry->second.Bytes.size();
    entry->second = std::move(picture);
    keptBytes += bytes;
    KeepWithin(budget);
}

void Pictures::KeepWithin(std::size_t bytes) {
    budget = bytes;
    while (keptBytes > budget && !decoded.empty()) {
        const auto oldest =
            std::ranges::min_element(decoded, {}, [](const auto& entry) { return entry.second.LastUse; });
        keptBytes -= oldest->second.Bytes.size();
        decoded.erase(oldest);
    }
}

DecodedPicture Pictures::Find(const std::string& path, int side) {
    const auto found = decoded.find(path);
    if (found != decoded.end()) {
        const glm::ivec2 needed = Fitted(found->second.FileSize, side);
        if (found->second.Size.x >= needed.x && found->second.Size.y >= needed.y) {
            found->second.LastUse = ++uses;
            return found->second.Unpacked();
        }
    }
    const auto file = FindAsset(path + ".png");
    if (!file) return {};
    const int kept = PreparedPixels();
    DecodedPicture picture = Decode(*file, std::max(side, kept));
    // A picture drawn larger than that, such as one that fills the screen, is read from its file whenever it is drawn.
    if (side <= kept) Remember(path, Packed::Of(picture, Packed::Packing::Fast));
    return picture;
}

std::optional<glm::ivec2> Pictures::KeptSize(const std::string& path, int side) const {
    const auto found = decoded.find(path);
    if (found == decoded.end()) return std::nullopt;
    const Packed& kept = found->second;
    const glm::ivec2 needed = Fitted(kept.FileSize, side);
    if (kept.Size.x < needed.x || kept.Size.y < needed.y) return std::nullopt;
    return kept.Size;
}

std::optional<UnpackingPicture> Pictures::UnpackKept(const std::string& path, int side, glm::ivec2 reducedTo,
                                                     bool premultiplied) {
    if (!KeptSize(path, side)) return std::nullopt;
    Packed& kept = decoded.at(path);
    kept.LastUse = ++uses;
    const bool reduced = reducedTo.x > 0 && reducedTo.y > 0 && (reducedTo.x < kept.Size.x || reducedTo.y < kept.Size.y);
    // A copy of the deflated bytes, a fraction of the pixels: the kept one may be let go meanwhile.
    auto bytes = std::make_shared<const Packed>(kept);
    return UnpackingPicture{reduced ? reducedTo : kept.Size, kept.FileSize,
                            Later([bytes, reduced, reducedTo, premultiplied] {
                                std::shared_ptr<Image> pixels = bytes->Unpacked().Pixels;
                                if (reduced) pixels = std::make_shared<Image>(Reduce(*pixels, reducedTo));
                                if (premultiplied) Texture::PremultiplyAlpha(*pixels);
                                return pixels;
                            })};
}

Vec2 Pictures::FileSizeOf(const std::string& path, int side) {
    if (const auto found = decoded.find(path); found != decoded.end()) return found->second.FileSize;
    // The header says it. Decoding a picture for its size alone took its pixels twice, and 15 MB more for the
    // reduction of one that fills the screen, at the moment the loading screen came after a battle.
    if (const auto file = FindAsset(path + ".png")) {
        if (const auto size = PngSize(*file)) return *size;
    }
    const DecodedPicture picture = Find(path, side);
    return picture.Pixels ? picture.FileSize : Vec2(0);
}

void Pictures::Forget() {
    decoded.clear();
    keptBytes = 0;
    queued.clear();
    reduced.clear();
    reducing = 0;
    ++generation;
    const std::scoped_lock lock(mutex);
    jobs.clear();
}

}  // namespace engine::ui
