// The game's own content, for any test.
#pragma once

#include "client/core/content/content_system.h"
#include "common/content/content_lists.h"
#include "local_server/catalog.h"

namespace Tavrin::Ostra::Client {

// Read once for the whole program.
const LocalServer::Catalog& RealCatalog();

// For starting a system that needs no others.
class NoSystems final : public IGameSystemLocator {
    IGameSystem& GetSystem(std::string_view name) override { Fail(std::string(name) + " is not part of this test."); }
};

// Makes GetContent answer for as long as it lives, in a test that runs no state machine.
class ScopedContent {
public:
    explicit ScopedContent(const ContentLists& lists = RealCatalog().Lists());

    ContentSystem System;
};

}  // namespace Tavrin::Ostra::Client
