// Views, the components that give a piece of layout its behaviour, and the templates they are made from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/element.h"

namespace engine::ui {

struct Blueprint;

// Adds a view to an element that exists already.
template <class V, class... Args>
V& Attach(Element& root, Args&&... args) {
    return root.GetNode().template Add<V>(std::forward<Args>(args)...);
}

// A layout file, or a `<template>` inside one, from which any number of copies can be made.
class Template {
public:
    // "windows/confirm" is assets/layouts/windows/confirm.xml.
    explicit Template(std::string_view layout);
    explicit Template(std::shared_ptr<const Blueprint> blueprint) : blueprint(std::move(blueprint)) {}
    static Template Parse(std::string_view xml, std::string_view fileName);

    // A copy without a parent belongs to the current scene.
    Element& Create(Node* parent = nullptr) const;
    Element& Create(Element& parent) const;

    template <class V, class... Args>
    V& Create(Node* parent = nullptr, Args&&... args) const {
        return ui::Attach<V>(Create(parent), std::forward<Args>(args)...);
    }
    template <class V, class... Args>
    V& Create(Element& parent, Args&&... args) const {
        return ui::Attach<V>(Create(parent), std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<const Blueprint> blueprint;
};

// Find, Attach and FindTemplate may be used in member initialisers. A missing id throws, naming file and id.
class View : public Component {
public:
    // The element that the view was attached to.
    Element& Root() const { return root; }

protected:
    View();

    template <class T = Element>
    T& Find(std::string_view id) const {
        return root.Find<T>(id);
    }
    template <class V, class... Args>
    V& Attach(std::string_view id, Args&&... args) const {
        return ui::Attach<V>(root.Find(id), std::forward<Args>(args)...);
    }
    Template FindTemplate(std::string_view id) const;

private:
    Element& root;
};

}  // namespace engine::ui
