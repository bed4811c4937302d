/*
 * Copies the player's id and current gold into a new package, whose gold can then change without
 * touching the user model.
 */
#include "client/meta_client/meta_package.h"

#include "client/meta_client/model/meta_model.h"

namespace Tavrin::Ostra::Client {

MetaDataGatherer::MetaDataGatherer(IGameSystemLocator& locator) : metaModel(locator.GetSystem<MetaModel>()) {}

std::shared_ptr<MetaPackage> MetaDataGatherer::Gather() const {
    return std::make_shared<MetaPackage>(metaModel.UserId.Get(), metaModel.GetMoneyAmount(MoneyType::Gold));
}

}  // namespace Tavrin::Ostra::Client
