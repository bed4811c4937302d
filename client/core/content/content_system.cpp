/*
 * Each parse appends a complete set of tables, and readers get the newest one.
 */
#include "client/core/content/content_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ContentSystem);

void ContentSystem::ParseContent(const ContentLists& content) {
    // Built before it is appended, so a throwing constructor leaves the list untouched.
    parsed.push_back(std::make_unique<ContentCollections>(content));
}

const ContentCollections& ContentSystem::Collections() const {
    Expect(HasContent(), "The content is used before it is loaded.");
    return *parsed.back();
}

}  // namespace Tavrin::Ostra::Client
