// How a text looks to a reader, for rules about names that other players are shown: what a reader takes for the same
// word, and whether there is anything to see at all.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Folds width, case and the letters that look alike across scripts, so that the Cyrillic "а", the full-width "ａ" and
// the Latin "a" fold alike, and so do "rn" and "m". A search in folded texts finds what a reader takes for the word.
std::string FoldLookalikes(std::string_view text);

// False for a text of spaces of any kind, combining marks, fillers and the blank braille pattern alone: characters
// that show nothing of their own.
bool HasVisibleCharacter(std::string_view text);

}  // namespace engine
