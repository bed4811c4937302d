/*
 * Opens the payment, support and advert screens straight from their systems and photographs each,
 * then does the same for a step of the lobby's tutorial. Payment and support are closed before the
 * next screen opens; the advert stays up because its stop ends there.
 */
#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/platform/karvo_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

TEST_P(Tour, OutsideServices) {
    StartInLobby();
    System<BankHardSystem>().PurchaseHardItem(GetContent<BankItemContentDataCollection>().GetValue("bank_booster_1"),
                                              false);
    StepFor(500ms);
    Photograph("TestPayment");
    finger.Tap("test_cancel");

    System<KarvoSystem>().OpenKarvo();
    StepFor(500ms);
    Photograph("TestSupport");
    finger.Tap("test_close");

    System<AdvertSystem>().ShowCommonAdvert("0000", true);
    StepFor(2s);
    Photograph("TestVideo");
}

TEST_P(Tour, LobbyTutorial) {
    StartInLobby();
    StepFor(2s);
    // The step's saved record goes before the tutorial is started, so that the step counts as not
    // yet done.
    System<PersistenceSystem>().RemoveData("meta_tutorial_step_0");
    System<MetaTutorialSystem>().ExecuteAsync();
    StepFor(1s);
    Photograph("LobbyTutorialStep");
}

}  // namespace Tavrin::Ostra::Client
