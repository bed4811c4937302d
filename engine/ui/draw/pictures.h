// The interface's pictures, decoded once: ahead of their first drawing on a few threads of their own, or else when
// first drawn, and kept no larger than the interface draws them. They are kept deflated, for a picture is read from
// here only when a window shows it anew, and unpacking it then costs a tenth of decoding its file.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/reactive/loop.h"
#include "engine/render/gpu/image.h"

namespace engine::ui {

// A picture as decoded: its pixels, made smaller if the file is larger than needed, and the file's own size.
struct DecodedPicture {
    // Made for the one who asked, who may take them over.
    std::shared_ptr<Image> Pixels;
    Vec2 FileSize{0};
};

// A kept picture whose size is known at once and whose pixels come when they have been unpacked.
struct UnpackingPicture {
    glm::ivec2 Size{0};
    Vec2 FileSize{0};
    // Made for the one who asked; they throw if the kept copy could not be unpacked.
    std::future<std::shared_ptr<Image>> Pixels;
};

class Pictures {
public:
    // The side of the square that a prepared picture is kept within, in the units of the layouts: as large as the
    // interface draws its pictures, but for a few full-screen ones, which are read again from their files.
    static constexpr float PreparedSide = 192;
    // Deflated, what an hour of play shows at the phone's size fits in it.
    static constexpr std::size_t KeptBudget = std::size_t{8} << 20;

    Pictures();
    Pictures(const Pictures&) = delete;
    ~Pictures();

    static Pictures& Get() { return Loop::Service<Pictures>(); }

    // Decodes these pictures (asset paths without an extension, as sprites name them) on the pictures' threads. A path
    // that leads to no PNG file is left out.
    void Prepare(const std::vector<std::string>& paths);

    // The picture with at least `side` pixels on its longer side, unless its file is smaller: the prepared copy when it
    // is large enough, else decoded now, and kept unless it is larger than a prepared one. Without pixels when there
    // is no such PNG file.
    DecodedPicture Find(const std::string& path, int side);
    // As Find, for a picture whose kept copy is large enough (KeptSize says how large), else nothing: it is unpacked,
    // and reduced to `reducedTo` when that is smaller, on the unpacking threads, so that the pictures that a window
    // shows at once are unpacked side by side while the rest of the window is drawn. `premultiplied` pixels come with
    // their alpha multiplied into their colours there too, as a texture takes them.
    std::optional<glm::ivec2> KeptSize(const std::string& path, int side) const;
    std::optional<UnpackingPicture> UnpackKept(const std::string& path, int side, glm::ivec2 reducedTo = glm::ivec2(0),
                                               bool premultiplied = false);
    // The size of the picture's file: that of the kept copy, or that which the file's header gives, or else as Find
    // learns it. Zero when there is no such PNG file.
    Vec2 FileSizeOf(const std::string& path, int side);
    // What the kept pictures take, in bytes.
    std::size_t KeptBytes() const { return keptBytes; }
    bool Keeps(const std::string& path) const { return decoded.contains(path); }
    // Lets go of the pictures shown longest ago until the rest fit within `bytes`, and keeps within it from now on.
    void KeepWithin(std::size_t bytes);

    // Reduces decoded pixels to that size on the pictures' threads; TakeReduced hands the result over. Until then the
    // loop counts it as work on its way (see Loop::Settle).
    void ReduceLater(const std::string& path, std::shared_ptr<const Image> pixels, glm::ivec2 size);
    // The pictures reduced since the last call, by their paths.
    std::vector<std::pair<std::string, Image>> TakeReduced();
    bool IsReducing() const { return reducing > 0; }

    // Whether some prepared picture has not been decoded yet, or some reduction is not done.
    bool IsPreparing() const { return !queued.empty() || IsReducing(); }

    // Runs `work` on the unpacking threads, beside the drawing of the frame that waits for it: as for a window's
    // icons, rasterised as it first opens. The future lets go of the result, unwaited, when dropped.
    template <class Work>
    std::future<std::invoke_result_t<Work&>> Later(Work work) {
        std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
        auto result = task.get_future();
        unpackers.Run(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
        return result;
    }

    // PreparedSide in pixels, on this screen.
    static int PreparedPixels();

    // Lets go of every decoded picture; what is being decoded is dropped when it is done.
    void Forget();

    // `from` reduced to fit `size`, each pixel the mean of the area it covers, with colours weighed by their alpha.
    static Image Reduce(const Image& from, glm::ivec2 size);
    // A size of `fileSize` that fits a square of `side`, never larger than the file.
    static glm::ivec2 Fitted(Vec2 fileSize, int side);

private:
    // Decodes a file, or reduces pixels decoded before.
    struct Job {
        std::string Path;
        std::filesystem::path File;
        int Side = 0;
        int Generation = 0;
        std::shared_ptr<const Image> Pixels;
        glm::ivec2 Size{0};
        PendingWork Work;
    };

    // A decoded picture, deflated.
    struct Packed {
        std::vector<std::uint8_t> Bytes;
        glm::ivec2 Size{0};
        Vec2 FileSize{0};
        // When it was last kept or found, in finds.
        std::uint64_t LastUse = 0;

        // Tighter on the pictures' threads, whose time is their own, than on the loop's, where a window waits for it:
        // the tighter bytes, a sixth fewer, unpack nearly as fast.
        enum class Packing { Fast, Tight };
        static Packed Of(const DecodedPicture& picture, Packing packing);
        DecodedPicture Unpacked() const;
    };

    static DecodedPicture Decode(const std::filesystem::path& file, int side);

    // A few threads that stay for the unpacking: made once, rather than one for each picture as a window opens,
    // which cost the frame that first shows a window of pictures some tens of microseconds each.
    class Unpackers {
    public:
        ~Unpackers();
        void Run(std::packaged_task<void()> work);

    private:
        void Serve(const std::stop_token& stop);

        std::mutex mutex;
        std::condition_variable_any wake;
        std::deque<std::packaged_task<void()>> waiting;
        std::vector<std::jthread> threads;
    };

    void Serve(const std::stop_token& stop);
    void Keep(const std::string& path, const Packed& picture, int generation);
    void Remember(const std::string& path, Packed picture);
    void Run(Job& job);

    std::unordered_map<std::string, Packed> decoded;
    std::size_t keptBytes = 0;
    std::size_t budget = KeptBudget;
    std::uint64_t uses = 0;
    std::unordered_map<std::string, bool> queued;
    std::vector<std::pair<std::string, Image>> reduced;
    int reducing = 0;
    int generation = 0;
    std::shared_ptr<Mailbox> mailbox;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;
    std::vector<std::jthread> decoders;
    Unpackers unpackers;
};

}  // namespace engine::ui
