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
// What follows is told to the loading window that is open, whichever opening it is: the login window, for one, closes
// it and opens it anew.
// It offers its help at once: a request that it waits for has had no answer.
void SayServerUnanswered();
// It says how to start the server: what does not answer is a server of this machine that is not running.
void SayNoServerHere();
// It draws the player's support number again.
void RefreshIndex();

}  // namespace LoadingScreen

}  // namespace Tavrin::Ostra::Client
