// The reply that delivers the content tables.
#pragma once

#include "common/content/content_lists.h"
#include "common/meta_records/meta_response_base.h"

namespace Tavrin::Ostra::Client {

struct MetaContentResponse : MetaResponseBase, ContentLists {
    DERIVED_RECORD_FIELDS(ContentLists, error, code)
};

}  // namespace Tavrin::Ostra::Client
