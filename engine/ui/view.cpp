/*
 * Makes elements from layout blueprints and lets a view look up the templates in its layout. A
 * Template shares one const blueprint and builds a new copy at each Create.
 */
#include "engine/ui/view.h"

#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "engine/ui/layout/blueprint.h"
#include "engine/ui/layout/box.h"

namespace engine::ui {
namespace {

const Blueprint* SearchTemplate(const Element& element, std::string_view id) {
    for (const auto& blueprint : element.GetBox().Templates) {
        if (blueprint->Attribute("id") == id) return blueprint.get();
    }
    for (const Element* child : element.Children()) {
        if (const Blueprint* found = SearchTemplate(*child, id)) return found;
    }
    return nullptr;
}

}  // namespace

Template::Template(std::string_view layout) : blueprint(Blueprint::FromAsset(fmt::format("layouts/{}.xml", layout))) {}

Template Template::Parse(std::string_view xml, std::string_view fileName) {
    return Template(Blueprint::Parse(xml, fileName));
}

Element& Template::Create(Node* parent) const {
    return Build(blueprint, parent ? *parent : Stage::ActiveScene());
}

// Goes through ChildHost, so a copy made in a ScrollView lands in its content.
Element& Template::Create(Element& parent) const {
    return Create(&parent.ChildHost().GetNode());
}

View::View() : root(GetNode().Require<Element>()) {}

Template View::FindTemplate(std::string_view id) const {
    // The root's own subtree comes first, then that of each ancestor in turn, so the nearest
    // template wins when ids repeat.
    for (const Element* scope = &root; scope; scope = scope->Parent()) {
        // What gets built is the template's first child, so a template needs at least one.
        if (const Blueprint* found = SearchTemplate(*scope, id)) return Template(found->Children.front());
    }
    const auto& source = root.GetBox().Source;
    Fail(fmt::format("{}: there is no template '{}'.", source ? source->File : "", id));
}

}  // namespace engine::ui
