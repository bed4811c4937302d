/*
 * Gives the tour its screens, its camera and its clearing of feature marks. The constructor
 * applies the screen's parameters, and Photograph files each picture under that screen's folder.
 */
#include "tests/tools/tour/tour.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "engine/data/enum_names.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

Tour::Tour() {
    // The locale is set before the window opens, so that nothing is laid out in another language
    // first.
    Loop::Service<Device>().Locale = GetParam().Locale;
    OpenWindow(GetParam().Width, GetParam().Height);
}

void Tour::Photograph(const std::string& name) {
    // The picture is saved before the labels are checked, so a stop with a clipped text still
    // leaves its picture to look at. An empty screen folder adds no level to the path.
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

std::vector<TourScreen> Tour::Screens() {
    return {{"main", "", 1280, 720, "en_US"},
            {"phone", "2340x1080_ru", 2340, 1080, "ru_RU"},
            {"tablet", "1024x768", 1024, 768, "en_US"},
            {"wide", "2560x1080", 2560, 1080, "en_US"}};
}

std::vector<TourScreen> Tour::EveryScreenInBothLanguages() {
    return {{"main", "", 1280, 720, "en_US"},
            {"main_ru", "1280x720_ru", 1280, 720, "ru_RU"},
            {"tablet", "1024x768", 1024, 768, "en_US"},
            {"tablet_ru", "1024x768_ru", 1024, 768, "ru_RU"},
            {"phone", "2340x1080", 2340, 1080, "en_US"},
            {"phone_ru", "2340x1080_ru", 2340, 1080, "ru_RU"},
            {"wide", "2560x1080", 2560, 1080, "en_US"},
            {"wide_ru", "2560x1080_ru", 2560, 1080, "ru_RU"}};
}

// At level 3 the features open by level 2 lose their mark. Battle loses it at any level above 0,
// and at 0 nothing lies behind the player, so nothing changes.
void MarkEarlierFeaturesSeen(GameTest& game, int level) {
    if (level <= 0) return;
    for (const FeatureType feature : EnumValues<FeatureType>()) {
        if (feature == FeatureType::Battle || FeatureHighlighterSystem::CheckByLevel(feature, level - 1)) {
            game.System<FeatureHighlighterSystem>().ToggleFeatureLight(feature, false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(Tour::Screens()), Tour::ScreenName);

}  // namespace Tavrin::Ostra::Client
