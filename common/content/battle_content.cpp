/*
 * Finds battle content by scene name, mode type or event type; the first two search the documents
 * on each call, while events use a map built at construction.
 */
#include "common/content/battle_content.h"

namespace Tavrin::Ostra::Client {

const BattleLocationContentDataDocument* BattleLocationContentDataCollection::GetByPrefabName(
    const std::string& name) const {
    return FirstWith(&BattleLocationContentDataDocument::prefabResourceName, name);
}

const BattleModeContentDataDocument* BattleModeContentDataCollection::GetByType(BattleModeType type) const {
    return FirstWith(&BattleModeContentDataDocument::type, type);
}

// The base is initialised before eventTypeMap, so the list is in place when IndexBy runs.
BattleEventContentDataCollection::BattleEventContentDataCollection(std::vector<BattleEventContentDataDocument> list)
    : ContentDataCollection(std::move(list)), eventTypeMap(IndexBy(&BattleEventContentDataDocument::type, "type")) {}

const BattleEventContentDataDocument* BattleEventContentDataCollection::GetByEventType(BattleEvent eventType) const {
    return FindIn(eventTypeMap, eventType);
}

}  // namespace Tavrin::Ostra::Client
