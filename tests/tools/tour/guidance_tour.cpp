#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

// The rate-us question, its way to the store, and the problem report.
TEST_P(Tour, RateUs) {
    StartInLobby();
    UIStack::Instance().Open<UIRateUsWindow>();
    Photograph(UIWindowId::RateUsWindow);
    finger.Tap("yesButton");
    StepFor(300ms);
    Photograph("RateUsStore");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    UIStack::Instance().Open<UIRateUsWindow>();
    WaitForWindow(UIWindowId::RateUsWindow);
    finger.Tap("reportButton");
    StepFor(300ms);
    finger.Type("The sound stops after a battle");
    StepFor(300ms);
    Photograph("RateUsProblem");
}

}  // namespace Tavrin::Ostra::Client
