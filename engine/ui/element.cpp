/*
 * Gives elements their tree links, lookup by id, looks, animations and screen geometry. The state
 * sits in a Box that the element owns, while its node holds the hierarchy; the callbacks at the
 * end carry node changes over into box->Parent and box->Children, which the other methods read.
 * Setters of the look go through InvalidatePicture, which asks the interface to repaint, and
 * setters of sizes through InvalidateLayout, which also marks the ancestors dirty. Layout itself
 * waits for Canvas::Settle, so the questions about geometry settle it before they read a position
 * or size.
 */
#include "engine/ui/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "engine/data/text.h"
#include "engine/reactive/loop.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/arrange.h"
#include "engine/ui/layout/attributes.h"
#include "engine/ui/layout/blueprint.h"
#include "engine/ui/theme.h"

namespace engine::ui {
namespace {

// The file of the nearest element, from this one upwards, that has a Source; empty when none has.
std::string_view FileOf(const Element& element) {
    if (element.GetBox().Source) return element.GetBox().Source->File;
    return element.Parent() ? FileOf(*element.Parent()) : std::string_view();
}

// Breadth first, and what other files have put in only after all else.
Element* Search(Element& root, std::string_view id) {
    const std::string_view file = FileOf(root);
    std::deque<Element*> near{&root};
    std::deque<Element*> far;
    while (!near.empty() || !far.empty()) {
        // An id is compared before its element is queued, so the top of an inserted file is found
        // as early as its siblings, and only what lies beneath it waits in `far`.
        std::deque<Element*>& queue = near.empty() ? far : near;
        const Element& parent = *queue.front();
        queue.pop_front();
        for (Element* child : parent.Children()) {
            if (child->Id() == id) return child;
            (FileOf(*child) == file ? near : far).push_back(child);
        }
    }
    // The root is compared last, so a descendant with the same id wins over it.
    return root.Id() == id ? &root : nullptr;
}

// Axis 0 is the width and 1 the height. A negative length becomes zero, and an unchanged one
// leaves the layout as it was.
void SetLength(Element& element, int axis, float value) {
    const Length length{Length::Kind::Fixed, std::max(0.0F, value)};
    if (std::exchange(element.GetBox().Place.Lengths[axis], length) != length) element.InvalidateLayout();
}

template <class T>
void Change(Element& element, T& field, T value) {
    // Setting the same value again costs no repaint, so callers may do it every frame.
    if (std::exchange(field, value) != value) element.InvalidatePicture();
}

}  // namespace

Element::Element() : box(std::make_unique<Box>()) {
    box->Owner = &Loop::Service<Interface>();
}

Element::~Element() = default;

const std::string& Element::Id() const {
    return box->Id;
}

const std::string& Element::Data() const {
    return box->Data;
}

void Element::SetActive(bool active) {
    GetNode().SetActive(active);
}

bool Element::IsActive() const {
    return GetNode().IsActiveSelf();
}

bool Element::IsShown() const {
    // IsActive covers the node's ancestors too, unlike IsActiveSelf above.
    if (!GetNode().IsActive() || GetNode().IsDoomed()) return false;
    for (const Element* element = this; element; element = element->Parent()) {
        if (element->box->Opacity() <= 0) return false;
    }
    return GetCanvas() != nullptr;
}

void Element::SetAlpha(float alpha) {
    // A fade still running would overwrite the new value at its next step.
    box->Fading.Dispose();
    Change(*this, box->Set.Alpha, Clamp01(alpha));
}

float Element::Alpha() const {
    return box->Set.Alpha;
}

void Element::SetBlocksInput(bool blocks) {
    box->BlocksInput = blocks;
}

bool Element::BlocksInput() const {
    return box->BlocksInput;
}

void Element::SetInteractable(bool interactable) {
    Change(*this, box->Interactable, interactable);
}

bool Element::IsInteractable() const {
    return box->Interactable && IsEnabled() && (!Parent() || Parent()->IsInteractable());
}

void Element::SetColor(Color color) {
    // Without this, a FillTo set by an earlier style would stay beside the new colour.
    Change(*this, box->Look.FillTo, {});
    Change(*this, box->Look.Fill, color);
}

Color Element::GetColor() const {
    return box->Look.Fill;
}

// Styles apply in the order named, so where two set one attribute the later wins. Doubled spaces
// give empty names, which are skipped.
void Element::SetStyle(std::string_view names) {
    for (const std::string_view name : Split(names, ' ')) {
        if (name.empty()) continue;
        // A style may say more than this kind of element understands.
        for (const auto& [attribute, value] : box->Owner->GetTheme().Style(name).Attributes) {
            if (attribute != "name") ApplyAttribute(attribute, value);
        }
    }
    InvalidateLayout();
}

void Element::Set(std::string_view attribute, std::string_view value) {
    // Unlike SetStyle, which ignores what the element does not know, a direct call fails.
    if (!ApplyAttribute(attribute, value)) Fail(fmt::format("this element has no attribute '{}'", attribute));
    InvalidateLayout();
}

void Element::SetWidth(float width) {
    SetLength(*this, 0, width);
}

void Element::SetHeight(float height) {
    SetLength(*this, 1, height);
}

void Element::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Element::SettleLayout() {
    if (Canvas* const canvas = GetCanvas()) canvas->Settle();
}

Vec2 Element::Size() {
    SettleLayout();
    // Layout passes over what is inactive, so all there is to tell is what it would like to be.
    return GetNode().IsActive() && GetCanvas() ? box->Size : Measure(*this, Vec2(Unlimited));
}

Rect Element::ScreenRect() {
    SettleLayout();
    const Rect bounds = FrameOf(*this).Bounds();
    // The flip reverses the order of the edges, so the larger y makes the new minimum: if it takes
    // y to 1000 - y, 100 to 300 becomes 700 to 900.
    return {FlipY({bounds.Min.x, bounds.Max.y}), FlipY({bounds.Max.x, bounds.Min.y})};
}

Vec2 Element::ScreenToLocal(Vec2 screenPoint) {
    SettleLayout();
    const Frame frame = FrameOf(*this);
    // The result counts from the element's centre, y upwards, in layout units. In a frame of 200
    // by 100 pixels at 2 pixels per unit, the point (150, 25) gives (50, -25) from the centre,
    // then (25, 12.5).
    return (frame.ToLocal(FlipY(screenPoint)) - frame.Size * 0.5F) * Vec2(1, -1) / ScreenPixelsPerUnit();
}

float Element::ScreenPixelsPerUnit() const {
    const Canvas* const canvas = GetCanvas();
    // The fallback of 1 keeps the divisions by this value valid outside a canvas.
    return canvas ? canvas->PixelsPerUnit() : 1;
}

void Element::SetOffset(Vec2 offset) {
    Change(*this, box->Set.Offset, offset);
}

void Element::CenterOnScreenPoint(Vec2 screenPoint) {
    SettleLayout();
    const Frame outer = Parent() ? FrameOf(*Parent()) : Frame{};
    const Vec2 wanted = outer.ToLocal(FlipY(screenPoint)) / ScreenPixelsPerUnit();
    // The offset replaces the earlier one and counts from the place the layout gave, with y
    // upwards. For wanted (100, 50), position (20, 10) and size (40, 20) it is (60, -30).
    SetOffset((wanted - box->Position - box->Size * 0.5F) * Vec2(1, -1));
}

void Element::SetScale(float scale) {
    Change(*this, box->Set.Scale, scale);
}

float Element::Scale() const {
    return box->Set.Scale;
}

void Element::SetRotation(float degrees) {
    Change(*this, box->Set.Rotation, degrees);
}

float Element::Rotation() const {
    return box->Set.Rotation;
}

void Element::FadeTo(float alpha, float seconds) {
    box->Fading = Tween(seconds, Ease::Linear, [this, from = Alpha(), to = Clamp01(alpha)](float time) {
        // Calling SetAlpha here would dispose of the tween that is running. From 1 to 0.25, half
        // the time gives 0.625; the end takes `to` itself, free of rounding.
        Change(*this, box->Set.Alpha, time < 1 ? Lerp(from, to, time) : to);
    });
}

void Element::Play(std::string_view animation) {
    const Animation& clip = box->Owner->GetTheme().GetAnimation(animation);
    const auto show = [this, &clip](float elapsed) {
        box->Animated = clip.At(elapsed);
        InvalidatePicture();
    };
    // Shows the first pose at once rather than at the next frame's callback.
    show(0);
    // The callback keeps a reference to the clip, so the theme's animation must outlive the
    // playing. A clip that does not loop ends its own subscription, but its last pose stays in
    // box->Animated until Stop clears it.
    box->Playing = EveryFrame().Subscribe([this, &clip, show, start = Time::Now()] {
        const auto elapsed = static_cast<float>(Time::Now() - start);
        show(elapsed);
        if (!clip.Loops && elapsed >= clip.Seconds) box->Playing.Dispose();
    });
}

void Element::Stop() {
    box->Playing.Dispose();
    box->Animated = {};
    InvalidatePicture();
}

bool Element::IsPlaying() const {
    return box->Playing.IsActive();
}

// Merely asking for the events makes the element a target.
PointerEvents& Element::Pointer() {
    if (!box->Pointer) box->Pointer = std::make_unique<PointerEvents>();
    box->IsTarget = true;
    return *box->Pointer;
}

Element* Element::Parent() const {
    return box->Parent;
}

// Null when the topmost element is not among the interface's canvases, as for a branch that hangs
// in none.
Canvas* Element::GetCanvas() const {
    const Element* root = this;
    while (root->Parent()) root = root->Parent();
    const auto& canvases = box->Owner->Canvases();
    const auto found = std::ranges::find(canvases, root, [](const Canvas* each) -> const Element* { return each; });
    return found == canvases.end() ? nullptr : *found;
}

const std::vector<Element*>& Element::Children() const {
    return box->Children;
}

void Element::SetParent(Element& parent) {
    // Only the node moves here; the parent link and both lists of children follow in
    // OnMovedInTree.
    GetNode().SetParent(parent.ChildHost().GetNode());
}

void Element::SetSiblingIndex(int index) {
    if (!Parent()) return;
    // Removed siblings keep their nodes until the end of the frame, so the two orders may count differently.
    const std::vector<Element*>& siblings = Parent()->Children();
    const int last = static_cast<int>(siblings.size()) - 1;
    // Translates an index among Children into one among nodes. If A, B and C have nodes 0, 2 and 3
    // because a removed one still holds 1, index 1 means node 2.
    GetNode().SetSiblingIndex(siblings[static_cast<size_t>(std::clamp(index, 0, last))]->GetNode().SiblingIndex());
}

int Element::SiblingIndex() const {
    if (!Parent()) return 0;
    return static_cast<int>(std::ranges::find(Parent()->Children(), this) - Parent()->Children().begin());
}

void Element::Remove() {
    GetNode().Destroy();
}

void Element::RemoveChildren() {
    ChildHost().GetNode().DestroyChildren();
}

Element* Element::TryFind(std::string_view id) {
    const size_t slash = id.find('/');
    Element* const found = Search(*this, id.substr(0, slash));
    // A path such as "a/b" looks for b beneath the first a found, and does not try another a when
    // b is missing there.
    return found && slash != std::string_view::npos ? found->TryFind(id.substr(slash + 1)) : found;
}

Element& Element::FindOrThrow(std::string_view id) {
    Element* const found = TryFind(id);
    if (!found) Fail(fmt::format("{}: there is no element '{}'.", FileOf(*this), id));
    return *found;
}

void Element::ThrowWrongKind(std::string_view id) const {
    Fail(fmt::format("{}: '{}' is another kind of element than its view expects.", FileOf(*this), id));
}

bool Element::ApplyAttribute(std::string_view name, std::string_view value) {
    return ApplyCommonAttribute(*this, name, value);
}

Vec2 Element::MeasureContent(Vec2 available) {
    return MeasureChildren(*box, available);
}

void Element::ArrangeContent() {
    ArrangeChildren(*box);
}

void Element::Paint(Painter& painter) {
    painter.Panel(box->Look);
}

void Element::InvalidateLayout() {
    // An ancestor's size may depend on this one, so cached measurements go all the way up;
    // descendants keep theirs.
    for (Element* element = this; element; element = element->Parent()) {
        element->box->Dirty = true;
        element->box->Measurements.clear();
    }
    InvalidatePicture();
}

void Element::InvalidatePicture() {
    // Before the look above is asked: what it drew while hidden is not drawn again once it shows.
    box->PictureChanged = true;
    // Starts above this element: one whose own opacity has just reached zero still needs a repaint
    // to vanish.
    for (const Element* above = Parent(); above; above = above->Parent()) {
        if (above->box->Opacity() <= 0) return;
    }
    box->Owner->Repaint();
}

void Element::OnCreated() {
    box->Parent = GetNode().Parent()->Get<Element>();
    if (box->Parent) box->Parent->box->Children.push_back(this);
    TargetFlag::CountChange();
    InvalidateLayout();
}

void Element::OnEnabled() {
    // Enabling plays it from the start again, since OnDisabled stops it and clears its pose.
    if (!box->AutoPlay.empty()) Play(box->AutoPlay);
    InvalidateLayout();
}

void Element::OnDisabled() {
    if (!box->AutoPlay.empty()) Stop();
    InvalidateLayout();
}

void Element::OnDoomed() {
    // In a doomed branch only the topmost element detaches itself; those below keep their links
    // and go with it.
    if (!Parent() || Parent()->GetNode().IsDoomed()) return;
    std::erase(Parent()->box->Children, this);
    TargetFlag::CountChange();
    // The former parent is invalidated, for with the link cut this element's own call would no
    // longer reach it.
    std::exchange(box->Parent, nullptr)->InvalidateLayout();
}

void Element::OnMovedInTree() {
    Element* const before =
        std::exchange(box->Parent, GetNode().IsDoomed() ? nullptr : GetNode().Parent()->Get<Element>());
    // The link must already have changed, because GatherChildren takes only children whose Parent
    // is the gatherer. A move among the same siblings gathers once, through `before`.
    if (before) before->GatherChildren();
    if (Parent() && Parent() != before) Parent()->GatherChildren();
    InvalidateLayout();
}

// Rebuilds the list in node order. Doomed children whose link was cut are left out, though their
// nodes are still there.
void Element::GatherChildren() {
    box->Children.clear();
    for (const Node* node : GetNode().Children()) {
        Element* const child = node->Get<Element>();
        if (child && child->Parent() == this) box->Children.push_back(child);
    }
    TargetFlag::CountChange();
    InvalidateLayout();
}

}  // namespace engine::ui
