#include "tests/tools/tour/tour.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/enum_names.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

Tour::Tour() {
    Loop::Service<Device>().Locale = GetParam().Locale;
    OpenWindow(GetParam().Width, GetParam().Height);
}

void Tour::Photograph(const std::string& name) {
    SavePicture(Folder / GetParam().Folder / (name + ".png"));
    auto clipped = Testing::ClippedTexts();
    // A name plate follows its soldier, also over the edge of the screen.
    std::erase_if(clipped, [](const std::string& label) { return label.starts_with("/canvas/plates/"); });
    EXPECT_THAT(clipped, testing::IsEmpty()) << name;
}

void Tour::Photograph(UIWindowId id) {
    WaitForWindow(id);
    Photograph(EnumName(id));
}

INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(TourScreen{"main", "", 1280, 720, "en_US"},
                                         TourScreen{"phone", "2340x1080_ru", 2340, 1080, "ru_RU"},
                                         TourScreen{"tablet", "1024x768", 1024, 768, "en_US"}),
                         [](const auto& screen) { return screen.param.Name; });

}  // namespace Tavrin::Ostra::Client
