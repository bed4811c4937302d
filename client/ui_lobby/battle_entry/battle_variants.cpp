/*
 * Keeps a fixed table of offline battles, each with the level that opens it, and draws one at
 * random from those open to the player.
 */
#include "client/ui_lobby/battle_entry/battle_variants.h"

#include <array>
#include <vector>

#include "client/core/content/content_system.h"
#include "common/content/battle_content.h"
#include "engine/math/random.h"

namespace Tavrin::Ostra::Client {

const SingleBattleVariantContentDataDocument& GetBattleVariant(int level) {
    struct Variant {
        int Level;
        const char* Id;
    };
    constexpr std::array Variants{
        Variant{EasyLevel, "5d405a4b2e199658346d8435"},   Variant{EasyLevel, "5d4168c555332e1a48a42c9b"},
        Variant{MediumLevel, "5d41656455332e1a48a42c9a"}, Variant{MediumLevel, "5dc579e31fc11d333e1144e4"},
        Variant{HardLevel, "5dc579e31fc11d333e1144e2"},
    };
    std::vector<const char*> open;
    for (const Variant& variant : Variants) {
        // A level below EasyLevel counts as EasyLevel, so Pick never gets an empty list: level 5
        // leaves four entries, level 6 all five.
        if (std::max(level, EasyLevel) >= variant.Level) open.push_back(variant.Id);
    }
    return GetContent<SingleBattleVariantContentDataCollection>().GetValue(Random::Pick(open));
}

}  // namespace Tavrin::Ostra::Client
