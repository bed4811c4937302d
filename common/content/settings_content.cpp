/*
 * Tests a nickname for banned words: look-alike letters are folded to one form in both the
 * nickname and the words, and a word then counts wherever it occurs inside the nickname.
 */
#include "common/content/settings_content.h"

#include <algorithm>

#include "engine/data/lookalikes.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

bool NicknameWordRestrictionsContentDataCollection::Bans(std::string_view nickname) const {
    const std::string folded = engine::FoldLookalikes(nickname);
    return std::ranges::any_of(BannedWords(), [&folded](const std::string& word) {
        return engine::ToLower(word) == word && folded.find(engine::FoldLookalikes(word)) != std::string::npos;
    });
}

}  // namespace Tavrin::Ostra::Client
