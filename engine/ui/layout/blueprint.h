// One element of a layout or theme file with all below it, parsed once and built from many times.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace engine::ui {

class Element;

struct Blueprint {
    std::string File;
    std::string Tag;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<std::shared_ptr<const Blueprint>> Children;

    // Empty when absent.
    std::string_view Attribute(std::string_view name) const;

    static std::shared_ptr<const Blueprint> Parse(std::string_view xml, std::string_view file);
    static std::shared_ptr<const Blueprint> FromAsset(const std::string& file);
};

// Makes the elements. A mistake in the layout throws, naming the file, and leaves nothing behind.
Element& Build(const std::shared_ptr<const Blueprint>& blueprint, Node& parent);
// Makes one element as a layout with no attributes would.
Element& BuildPlain(std::string_view tag, Element& parent);

}  // namespace engine::ui
