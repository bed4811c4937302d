/*
 * Shows a localized description as rows, with the pictures of each line in one text and its words
 * in another. Opening the window stores the key and draws the rows, and a change of language draws
 * them again from the same key.
 */
#include "client/ui_shared/chests/ui_chest_info_window.h"

#include "client/core/localization/localization_system.h"
#include "engine/data/text.h"
#include "engine/reactive/loop.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIChestInfoWindow);

namespace {

constexpr std::string_view SpriteEnd = ">";

// A line's leading pictures apart from its words, so that wrapped words stay beside the pictures, not under them.
std::pair<std::string, std::string> SplitPictures(std::string_view line) {
    // The offset just past the last whole picture tag. With a tag of 10 characters, a space and a
    // word, it ends at 10 and the words start at 11. A tag that is never closed stays with the
    // words.
    std::size_t words = 0;
    while (line.substr(words).starts_with("<sprite")) {
        const std::size_t end = line.find(SpriteEnd, words);
        if (end == std::string_view::npos) break;
        words = end + SpriteEnd.size();
    }
    const std::size_t start = line.find_first_not_of(' ', words);
    // A line of pictures alone has no start for its words, and substr would throw on npos.
    return {std::string(line.substr(0, words)), std::string(start == std::string_view::npos ? "" : line.substr(start))};
}

}  // namespace

void UIChestInfoWindow::OnWindowOpen(UIChestInfoWindowModel& model) {
    itemCode = model.ItemCode;
    ShowLines();
    whileOpen += Loop::Service<ui::Interface>().Retranslated.Subscribe([this] { ShowLines(); });
}

void UIChestInfoWindow::ShowLines() {
    // The old rows go first, or a change of language would add a second set below them.
    itemLines.RemoveChildren();
    const std::string text = Localize(itemCode);
    for (const std::string_view line : Split(text, '\n')) {
        const auto [pictures, words] = SplitPictures(line);
        ui::Element& row = itemLine.Create(itemLines);
        row.Find<ui::Text>("iconsText").SetText(pictures);
        row.Find<ui::Text>("iconsText").SetActive(!pictures.empty());
        row.Find<ui::Text>("itemText").SetText(words);
    }
}

}  // namespace Tavrin::Ostra::Client
