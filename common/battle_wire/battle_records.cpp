/*
 * Looks up weapon parameters that must be present and builds the response for a refused purchase.
 */
#include "common/battle_wire/battle_records.h"

#include <fmt/format.h>

#include "engine/base/fault.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

float RequireParameter(const WeaponParameters& parameters, ParameterType parameterType) {
    const float* value = parameters.Find(parameterType);
    // The message names the missing parameter; no default value stands in for it.
    if (!value) Fail(fmt::format("Can't find required parameter {} in parameters map.", EnumName(parameterType)));
    return *value;
}

BattlePurchaseResponse BattlePurchaseResponse::CreateErrorResponse(std::string error) {
    // An empty reason is replaced, so the response still carries a text.
    return {.Error = error.empty() ? "The purchase was refused." : std::move(error)};
}

}  // namespace Tavrin::Ostra::Client
