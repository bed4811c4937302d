// The plain sheet, marked as a test, that stands in for a store's payment screen, a video and the support desk.
#pragma once

#include <string>

#include "engine/async/task.h"

namespace sdk {

enum class Outcome { Succeeded, Failed, Cancelled };

// Names the product by its title in the store's listing.
engine::Task<Outcome> ShowPaymentSheet(std::string title, std::string price);
// It succeeds by itself after a few seconds, unless it is closed first.
engine::Task<Outcome> ShowVideoSheet();
engine::Task<> ShowSupportSheet();

}  // namespace sdk
