// What all windows share: the toast, the tooltip and the tints between the lobby scene and the windows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

enum class NoticeKind { Good, Plain, Error };

class UINotification final : public ui::View {
public:
    // Each toast stays its whole time: it replaces an earlier one, and that one's timer with it.
    void Show(std::string_view message, int timeMs, NoticeKind kind);
    void Hide();

private:
    void PlaceClearOfControls();
    const ui::Element* OwnCanvas() const;

    // The windows that were shown when the toast was placed.
    std::vector<ui::Element*> placedOver;
    ui::Element& messageGroup = Find("messageGroup");
    ui::Image& okayImage = Find<ui::Image>("okayImage");
    ui::Image& plainImage = Find<ui::Image>("plainImage");
    ui::Image& errorImage = Find<ui::Image>("errorImage");
    ui::Text& messageText = Find<ui::Text>("messageText");
    DisposableGroup disposable;
};

class UITooltip final : public ui::View {
public:
    void Init();
    void InitWhenContentReady();
    void Deinit() { closeClicks.Dispose(); }

    void Show(const std::string& messageCode, ui::Element& anchor);
    void Hide();

private:
    ui::Element& frame = Find("frame");
    ui::Text& messageText = Find<ui::Text>("messageText");
    ui::Button& closeButton = Find<ui::Button>("closeButton");
    float tooltipShowTime = 3;
    Subscription closeClicks;
    DisposableGroup disposable;
};

// Makes a button explain itself with the tooltip.
class UITooltipActivator final : public ui::View {
public:
    explicit UITooltipActivator(std::string messageCode);
};

class UIFaderController final : public ui::View {
public:
    static constexpr int FaderIndex = 0;
    static constexpr int VignetteIndex = 1;
    static constexpr int RarityIndex = 2;

    void ToggleOn(int index);
    void ToggleAllOff();
    void SetRarityColor(Color color) { elements[RarityIndex]->SetColor(color); }

private:
    std::array<ui::Element*, 3> elements{&Find("fader"), &Find("vignette"), &Find("rarity")};
};

}  // namespace Tavrin::Ostra::Client
