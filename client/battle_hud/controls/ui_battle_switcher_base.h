// Picks one of a few options in one gesture: press the activator, slide onto an entry, and lift.
#pragma once

#include <memory>
#include <vector>

#include "client/core/ui_framework/widgets/input_detectors.h"

namespace Tavrin::Ostra::Client {

// Active marks the entry that lifting the finger would choose, Deactive the others.
enum class SwitcherViewState { Active = 0, Deactive = 1 };

// One entry, bound to its model from Init to Deinit. An override of Init must call this one before
// it uses Model.
template <class M>
class UIBattleSwitcherViewBase : public ui::View {
public:
    virtual void Init(std::shared_ptr<M> model) {
        Model = std::move(model);
        disposable += registrator.Hover.Subscribe([this](bool state) { Hover.Emit(state); });
    }
    virtual void Deinit() { disposable.Clear(); }
    // Called on every entry at each hover event, and once when the switcher has made them all.
    virtual void SetSelection(SwitcherViewState state) = 0;

    std::shared_ptr<M> Model;
    Subject<bool> Hover;

protected:
    DisposableGroup disposable;

private:
    SimplePointerRegistrator& registrator = ui::Attach<SimplePointerRegistrator>(Root());
};

// V is the entry's view and M its model. Hovering stores an entry's model in selectedModel, and
// lifting the finger from the activator emits it through Selected; if no entry is hovered, nothing
// is emitted.
template <class V, class M>
class UIBattleSwitcherBase : public ui::View {
public:
    UIBattleSwitcherBase() {
        // The panel follows the finger even while the entries are being made anew.
        whileAlive += activator.Down.Subscribe([this] { SetOpen(true); });
        whileAlive += activator.Up.Subscribe([this] { OnActivatorUp(); });
    }

    // Replaces any entries there are.
    void Init(const std::vector<std::shared_ptr<M>>& models) {
        // This also forgets the hovered model, so a lift after the rebuild cannot choose an entry
        // that is gone.
        Deinit();
        for (const std::shared_ptr<M>& model : models) {
            V& view = EntryTemplate().template Create<V>(anchor);
            disposable += view.Hover.Subscribe([this, model](bool state) { OnViewHovered(state ? model : nullptr); });
            view.Init(model);
            views.push_back(&view);
        }
        // Draws all entries as not hovered, which has to wait until the last one is in the list.
        OnViewHovered(nullptr);
    }

    void Deinit() {
        disposable.Clear();
        selectedModel.reset();
        // The exchange empties the member first, so it does not point at removed entries.
        for (V* view : std::exchange(views, {})) {
            view->Deinit();
            view->Root().Remove();
        }
    }

    const std::vector<V*>& Views() const { return views; }

    Subject<std::shared_ptr<M>> Selected;

private:
    // Asked once for each model in Init, not in the constructor, where the derived class does not
    // exist yet.
    virtual ui::Template EntryTemplate() const = 0;

    void SetOpen(bool open) {
        anchor.SetAlpha(1);
        anchor.SetBlocksInput(open);
        anchor.Play(open ? "OpenAnimation" : "CloseAnimation");
    }

    void OnActivatorUp() {
        SetOpen(false);
        // A copy, since a choice makes the entries anew and so clears the selection.
        if (const std::shared_ptr<M> chosen = selectedModel) Selected.Emit(chosen);
    }

    void OnViewHovered(std::shared_ptr<M> model) {
        selectedModel = std::move(model);
        for (V* view : views) {
            view->SetSelection(view->Model == selectedModel ? SwitcherViewState::Active : SwitcherViewState::Deactive);
        }
    }

    SimplePointerRegistrator& activator = Attach<SimplePointerRegistrator>("activator");
    ui::Element& anchor = Find("entries");
    std::vector<V*> views;
    std::shared_ptr<M> selectedModel;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
