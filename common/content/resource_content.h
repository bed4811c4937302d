// The table that turns the resource ids of content into asset paths.
#pragma once

#include <string>

#include "common/content/content_data_collection.h"

namespace Tavrin::Ostra::Client {

struct ResourceContentDataDocument : ContentDataDocument {
    std::string customParameter;  // the asset's path, without an extension
    DERIVED_RECORD_FIELDS(ContentDataDocument, customParameter)
};

using ResourceContentDataCollection = ContentDataCollection<ResourceContentDataDocument>;

}  // namespace Tavrin::Ostra::Client
