/*
 * Parses XML into trees of blueprints and builds live elements from them. FromAsset parses a file
 * when it is first asked for and hands out the same tree afterwards. Build makes a node, and Fill
 * gives it its element, attributes and children, calling Build again for each child. A blueprint
 * isn't changed once read, which lets the cache and the boxes share it. OnBuilt runs after an
 * element's children are done, so they hear it before their parent.
 */
#include "engine/ui/layout/blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/reactive/loop.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

namespace engine::ui {
namespace {

using BlueprintPtr = std::shared_ptr<const Blueprint>;

// The cache behind FromAsset. Nothing here removes an entry, so a file that changes after its
// first use isn't read again while this service lives.
struct ParsedFiles {
    std::map<std::string, BlueprintPtr> ByName;
};

// Gives the element types creation functions of one signature, so that a single table can hold
// them.
template <class T>
Element& Add(Node& node) {
    return node.Add<T>();
}

// What else sets these tags apart is in the theme's style of the same name.
const std::map<std::string_view, Element& (*)(Node&)> Makers{
    {"window", Add<Canvas>},     {"canvas", Add<Canvas>},     {"panel", Add<Element>},  {"row", Add<Element>},
    {"column", Add<Element>},    {"grid", Add<Element>},      {"spacer", Add<Element>}, {"text", Add<Text>},
    {"icon", Add<Image>},        {"image", Add<Image>},       {"bar", Add<Image>},      {"ring", Add<Image>},
    {"button", Add<Button>},     {"toggle", Add<Toggle>},     {"slider", Add<Slider>},  {"field", Add<TextField>},
    {"dropdown", Add<Dropdown>}, {"scroll", Add<ScrollView>},
};

// Copies what it needs into strings, because the document behind source is gone once Parse
// returns.
BlueprintPtr Read(pugi::xml_node source, std::string_view file) {
    auto blueprint = std::make_shared<Blueprint>();
    blueprint->File = file;
    blueprint->Tag = source.name();
    for (const pugi::xml_attribute attribute : source.attributes()) {
        // The style goes first wherever it is written, so that the element's own attributes win.
        auto& all = blueprint->Attributes;
        const std::string_view name = attribute.name();
        all.emplace(name == "style" ? all.begin() : all.end(), name, attribute.value());
    }
    for (const pugi::xml_node child : source.children()) {
        // Text and comments between elements are dropped.
        if (child.type() == pugi::node_element) blueprint->Children.push_back(Read(child, file));
    }
    return blueprint;
}

// The tag's own style goes on here, before any attribute, so that attributes can override it. The
// maker must leave Owner set, since the theme is reached through it.
Element& Make(std::string_view tag, std::string_view file, Node& node) {
    const auto maker = Makers.find(tag);
    if (maker == Makers.end()) Fail(fmt::format("{}: there is no element <{}>.", file, tag));
    Element& element = maker->second(node);
    if (element.GetBox().Owner->GetTheme().HasStyle(tag)) element.SetStyle(tag);
    return element;
}

// Adds the file, tag and attribute to an error, since the readers of values don't know them. An
// include's file attribute is skipped, as it names the layout to fetch.
void ApplyAttributes(const Blueprint& blueprint, Element& element) {
    for (const auto& [name, value] : blueprint.Attributes) {
        if (name == "file" && blueprint.Tag == "include") continue;
        try {
            element.Set(name, value);
        } catch (const std::runtime_error& error) {
            Fail(fmt::format("{}: <{} {}=\"{}\">: {}.", blueprint.File, blueprint.Tag, name, value, error.what()));
        }
    }
}

// The template is stored unbuilt, with its own tag still wrapped around the one element.
void AddTemplate(const BlueprintPtr& blueprint, Element& holder) {
    if (blueprint->Children.size() != 1) Fail(fmt::format("{}: a template holds one element.", blueprint->File));
    holder.GetBox().Templates.push_back(blueprint);
}

// An include adds no node of its own: the root of the named file fills the same node, then the
// include's attributes and children are added on top. A width on the include therefore beats the
// one in the file.
Element& Fill(const BlueprintPtr& blueprint, Node& node) {
    const bool included = blueprint->Tag == "include";
    Element& element =
        included ? Fill(Blueprint::FromAsset(fmt::format("layouts/{}.xml", blueprint->Attribute("file"))), node)
                 : Make(blueprint->Tag, blueprint->File, node);
    // For an include, the inner call has already set Source to the root of the included file, and
    // that stays.
    if (!included) element.GetBox().Source = blueprint;
    ApplyAttributes(*blueprint, element);
    if (!element.Id().empty()) node.Name = element.Id();

    for (const BlueprintPtr& child : blueprint->Children) {
        if (child->Tag == "template") {
            AddTemplate(child, element);
        } else {
            Build(child, element.ChildHost().GetNode());
        }
    }
    return element;
}

}  // namespace

// The view points into this blueprint and lasts no longer than it. An attribute written as empty
// looks the same as an absent one.
std::string_view Blueprint::Attribute(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &std::pair<std::string, std::string>::first);
    return found == Attributes.end() ? std::string_view() : found->second;
}

BlueprintPtr Blueprint::Parse(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        const auto line = std::ranges::count(xml.substr(0, static_cast<size_t>(result.offset)), '\n') + 1;
        Fail(fmt::format("{}:{}: {}.", file, line, result.description()));
    }
    return Read(document.document_element(), file);
}

BlueprintPtr Blueprint::FromAsset(const std::string& file) {
    // If Parse throws, the slot stays null and the next call tries again.
    BlueprintPtr& parsed = Loop::Service<ParsedFiles>().ByName[file];
    if (!parsed) parsed = Parse(ReadAsset(file), file);
    return parsed;
}

Element& Build(const BlueprintPtr& blueprint, Node& parent) {
    Node& node = parent.AddChild(blueprint->Tag);
    try {
        Element& element = Fill(blueprint, node);
        element.OnBuilt();
        return element;
    } catch (...) {
        // Takes down whatever was already built beneath the node as well. In a nested build, each
        // level does this as the error passes through.
        node.Destroy();
        throw;
    }
}

// The element goes straight under the parent's node, not its ChildHost, and its Source stays
// unset.
Element& BuildPlain(std::string_view tag, Element& parent) {
    Element& element = Make(tag, {}, parent.GetNode().AddChild(std::string(tag)));
    element.OnBuilt();
    return element;
}

}  // namespace engine::ui
