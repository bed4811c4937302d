// The tour plays the game and photographs it. Each stop is a test, run once for each screen that the game must fit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

struct TourScreen {
    std::string Name;
    std::string Folder;
    int Width;
    int Height;
    std::string Locale;
};

class Tour : public GameTest, public testing::WithParamInterface<TourScreen> {
public:
    Tour();

    // Also fails the stop if a label on the screen is cut short.
    void Photograph(const std::string& name);
    // Waits for the window, and names the picture after it.
    void Photograph(UIWindowId window);

    // For pictures of the world, which are the same on every screen.
    static bool IsMainScreen() { return GetParam().Folder.empty(); }

    static inline std::filesystem::path Folder;

    // The screens of every stop, with one of them in Russian.
    static std::vector<TourScreen> Screens();
    // Each screen, the phone's and the widest too, in both languages, for windows whose texts run longest in Russian:
    // INSTANTIATE_TEST_SUITE_P(, MyTour, testing::ValuesIn(Tour::EveryScreenInBothLanguages()), Tour::ScreenName).
    static std::vector<TourScreen> EveryScreenInBothLanguages();
    static std::string ScreenName(const testing::TestParamInfo<TourScreen>& screen) { return screen.param.Name; }
};

// A player who has reached a level has fought and has been to what the levels before it opened: only that level's
// features are still marked new to him. Levels count from zero, as the model's do.
void MarkEarlierFeaturesSeen(GameTest& game, int level);

}  // namespace Tavrin::Ostra::Client
