#include "engine/ui/draw/pictures.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/fault.h"
#include "engine/render/gpu/screen.h"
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

}  // namespace

Pictures::Pictures() : mailbox(Loop::GetMailbox()) {
    // The decoder readies itself on its first picture, and that must not happen on two threads at once.
    Image::ReadyDecoder();
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

Pictures::~Pictures() {
    thread.request_stop();
    wake.notify_all();
}

glm::ivec2 Pictures::Fitted(Vec2 fileSize, int side) {
    const float longer = std::max(fileSize.x, fileSize.y);
    if (longer <= 0) return {0, 0};
    const float scale = std::min(1.0F, static_cast<float>(side) / longer);
    return glm::max(glm::ivec2(glm::round(fileSize * scale)), glm::ivec2(1));
}

Image Pictures::Reduce(const Image& from, glm::ivec2 size) {
    if (size.x >= from.Width() && size.y >= from.Height()) return from;
    const std::vector<Span> across = Spans(from.Width(), size.x);
    const std::vector<Span> down = Spans(from.Height(), size.y);
    // Premultiplied sums, so that a transparent pixel lends no colour to its neighbours.
    std::vector<Vec4> rows(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(from.Height()));
    for (int y = 0; y < from.Height(); ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Span& span = across[static_cast<std::size_t>(x)];
            Vec4 sum(0);
            for (std::size_t i = 0; i < span.Weights.size(); ++i) {
                const Pixel pixel = from.At(std::min(span.First + static_cast<int>(i), from.Width() - 1), y);
                const float alpha = pixel.A / 255.0F;
                sum += span.Weights[i] * Vec4(pixel.R * alpha, pixel.G * alpha, pixel.B * alpha, pixel.A);
            }
            rows[static_cast<std::size_t>(y) * size.x + x] = sum;
        }
    }
    Image reduced(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const Span& span = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum(0);
            for (std::size_t i = 0; i < span.Weights.size(); ++i) {
                const int row = std::min(span.First + static_cast<int>(i), from.Height() - 1);
                sum += span.Weights[i] * rows[static_cast<std::size_t>(row) * size.x + x];
            }
            const float alpha = sum.a / 255.0F;
            const auto channel = [](float value) {
                return static_cast<std::uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F));
            };
            reduced.At(x, y) = alpha > 0 ? Pixel{channel(sum.r / alpha), channel(sum.g / alpha), channel(sum.b / alpha),
                                                 channel(sum.a)}
                                         : Pixel{};
        }
    }
    return reduced;
}

Pictures::Packed Pictures::Packed::Of(const DecodedPicture& picture) {
    const Image& pixels = *picture.Pixels;
    const auto bytes = static_cast<uLong>(pixels.Width()) * static_cast<uLong>(pixels.Height()) * sizeof(Pixel);
    Packed packed{std::vector<std::uint8_t>(compressBound(bytes)), {pixels.Width(), pixels.Height()}, picture.FileSize};
    uLongf packedSize = packed.Bytes.size();
    const int status =
        compress2(packed.Bytes.data(), &packedSize, reinterpret_cast<const Bytef*>(pixels.Data()), bytes, Z_BEST_SPEED);
    Expect(status == Z_OK, "A picture could not be packed.");
    packed.Bytes.resize(packedSize);
    packed.Bytes.shrink_to_fit();
    return packed;
}

DecodedPicture Pictures::Packed::Unpacked() const {
    DecodedPicture picture{Image(Size.x, Size.y), FileSize};
    const auto bytes = static_cast<uLongf>(Size.x) * static_cast<uLongf>(Size.y) * sizeof(Pixel);
    uLongf unpackedSize = bytes;
    const int status = uncompress(reinterpret_cast<Bytef*>(picture.Pixels->Data()), &unpackedSize, Bytes.data(),
                                  static_cast<uLong>(Bytes.size()));
    Expect(status == Z_OK && unpackedSize == bytes, "A kept picture could not be unpacked.");
    return picture;
}

DecodedPicture Pictures::Decode(const std::filesystem::path& file, int side) {
    Image whole = Image::Load(file);
    const Vec2 size(whole.Width(), whole.Height());
    const glm::ivec2 kept = Fitted(size, side);
    if (kept == glm::ivec2(whole.Width(), whole.Height())) return {std::move(whole), size};
    return {Reduce(whole, kept), size};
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

void Pictures::Serve(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        try {
            auto picture = std::make_shared<Packed>(Packed::Of(Decode(job.File, job.Side)));
            mailbox->Post(
                [this, path = std::move(job.Path), picture, from = job.Generation] { Keep(path, *picture, from); });
        } catch (const std::exception&) {
            // Drawing it reads the file again, and says what is wrong with it.
            mailbox->Post([this, path = std::move(job.Path)] { queued.erase(path); });
        }
    }
}

void Pictures::Keep(const std::string& path, const Packed& picture, int from) {
    queued.erase(path);
    // One drawn before it was ready has been decoded then already. The copy is made here, so that the decoding
    // thread's memory holds nothing for long and goes back to the system.
    if (from == generation) decoded.try_emplace(path, picture);
}

DecodedPicture Pictures::Find(const std::string& path, int side) {
    const auto found = decoded.find(path);
    if (found != decoded.end()) {
        const glm::ivec2 needed = Fitted(found->second.FileSize, side);
        if (found->second.Size.x >= needed.x && found->second.Size.y >= needed.y) return found->second.Unpacked();
    }
    const auto file = FindAsset(path + ".png");
    if (!file) return {};
    const int kept = PreparedPixels();
    DecodedPicture picture = Decode(*file, std::max(side, kept));
    // A picture drawn larger than that, such as one that fills the screen, is read from its file whenever it is drawn.
    if (side <= kept) decoded[path] = Packed::Of(picture);
    return picture;
}

Vec2 Pictures::FileSizeOf(const std::string& path, int side) {
    if (const auto found = decoded.find(path); found != decoded.end()) return found->second.FileSize;
    const DecodedPicture picture = Find(path, side);
    return picture.Pixels ? picture.FileSize : Vec2(0);
}

std::size_t Pictures::KeptBytes() const {
    return std::accumulate(decoded.begin(), decoded.end(), std::size_t{0},
                           [](std::size_t sum, const auto& entry) { return sum + entry.second.Bytes.size(); });
}

void Pictures::Forget() {
    decoded.clear();
    queued.clear();
    ++generation;
    const std::scoped_lock lock(mutex);
    jobs.clear();
}

}  // namespace engine::ui
