// The ways to log in. Requests carry the member's name.
#pragma once

namespace Tavrin::Ostra::Client {

enum class AuthType { Game, Facebook, Google };

}  // namespace Tavrin::Ostra::Client
