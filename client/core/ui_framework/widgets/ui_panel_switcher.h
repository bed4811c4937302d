// The panels of a window, of which at most one is open. T tells the panels apart; U is the window's model.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "common/prelude.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

template <class T, class U>
class UIPanelDrawer : public ui::View {
public:
    virtual void Init(U& model) { windowModel = &model; }
    virtual void Deinit() {}
    virtual void OpenPanel() { Root().SetActive(true); }
    virtual void ClosePanel() { Root().SetActive(false); }
    virtual T GetPanelType() const = 0;

protected:
    U* windowModel = nullptr;
};

template <class T, class U>
class UIPanelSwitcher : public ui::View {
public:
    using Panel = UIPanelDrawer<T, U>;

    // Leaves every panel closed. A second panel of one type is ignored.
    void Init(U& windowModel) {
        for (Panel* panel : GetPanels()) {
            if (!panelMap.try_emplace(panel->GetPanelType(), panel).second) continue;
            panel->Init(windowModel);
            panel->ClosePanel();
        }
    }

    void Deinit() {
        for (Panel* panel : GetPanels()) {
            if (!panelMap.contains(panel->GetPanelType())) continue;
            panel->Deinit();
            ClosePanel(panel->GetPanelType());
            panelMap.erase(panel->GetPanelType());
        }
    }

    // Closes the open panel first, even if it is this one.
    void OpenPanel(T panelType) {
        if (currentOpenPanel) ClosePanel(currentOpenPanel->GetPanelType());
        const auto found = panelMap.find(panelType);
        if (found == panelMap.end()) return;
        currentOpenPanel = found->second;
        currentOpenPanel->OpenPanel();
    }

    void ClosePanel(T panelType) {
        if (!currentOpenPanel || currentOpenPanel->GetPanelType() != panelType) return;
        std::exchange(currentOpenPanel, nullptr)->ClosePanel();
    }

private:
    virtual std::vector<Panel*> GetPanels() = 0;

    std::map<T, Panel*> panelMap;
    Panel* currentOpenPanel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
