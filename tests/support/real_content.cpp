/*
 * Loads the catalog from the program's content folder at the first call, and parses content lists
 * without any other game system.
 */
#include "tests/support/real_content.h"

#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

const LocalServer::Catalog& RealCatalog() {
    static const LocalServer::Catalog catalog(ProgramFolder() / "content");
    return catalog;
}

ScopedContent::ScopedContent(const ContentLists& lists) {
    NoSystems locator;
    System.Init(locator);
    System.ParseContent(lists);
}

}  // namespace Tavrin::Ostra::Client
