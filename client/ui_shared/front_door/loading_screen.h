// The loading window over every change of place: shown at the start, its bar run out at the end.
#pragma once

#include <memory>
#include <string>

namespace Tavrin::Ostra::Client {

class UILoadingWindowModel;

namespace LoadingScreen {

std::shared_ptr<UILoadingWindowModel> Show(std::string loadingText);
// Runs the bar to its end, then closes the loading window.
void SayFinished();
void Hide();

}  // namespace LoadingScreen

}  // namespace Tavrin::Ostra::Client
