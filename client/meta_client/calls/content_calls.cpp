/*
 * Fetches the content through Repeat, and leaves the model alone.
 */
#include "client/meta_client/calls/call_steps.h"
#include "common/meta_records/meta_content_response.h"

namespace Tavrin::Ostra::Client {

Task<MetaContentResponse> MetaSystem::GetContent() {
    return Repeat<MetaContentResponse>(MetaApiContent, MetaContentRequest{});
}

}  // namespace Tavrin::Ostra::Client
