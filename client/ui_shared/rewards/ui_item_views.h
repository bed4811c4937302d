// The tile of one item, and the row of tiles that every reward is shown as.
#pragma once

#include <string>

#include "client/ui_shared/rewards/ui_item_model.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIItemView : public ui::View {
public:
    enum class ImageVariability { DependsOnCountIfCan, Static };

    // `countFormatLocale` is the key of the text that an amount is written into.
    explicit UIItemView(std::string countFormatLocale = "item_count_pattern",
                        ImageVariability imageVariability = ImageVariability::DependsOnCountIfCan)
        : countFormatLocale(std::move(countFormatLocale)), imageVariability(imageVariability) {}

    void Init(int count, const std::string& pictureId);
    virtual void Init(const UIItemModel& model);
    virtual void Deinit();

    void SetTextAsCount(int count);
    void SetTextAsLocale(const std::string& localeCode) { itemText.SetKey(localeCode); }
    void SetPictureAsync(const std::string& resourceId);
    void SetItemTextVisible(bool isVisible) { itemText.SetActive(isVisible); }
    // A tile without an amount or a caption names the thing instead; an empty name hides the line.
    void SetName(const std::string& name);

private:
    std::string countFormatLocale;
    ImageVariability imageVariability;
    ui::Image& itemImage = Find<ui::Image>("itemImage");
    ui::Text& itemText = Find<ui::Text>("itemText");
    ui::Text& itemName = Find<ui::Text>("itemName");
};

// The weapon wearing the skin, or else the weapon beside a swatch.
class UIItemWeaponSkinView final : public UIItemView {
public:
    void Init(const UIItemModel& model) override;
    void Deinit() override {}
};

// Its layout is widgets/item_views.
class UIItemViews final : public ui::View {
public:
    // Adds to the tiles that are there. An amount of 0 gets no tile.
    void Init(const UIItemModels& itemModels);
    void CreateNewView(const UIItemModel& itemModel);
    void Deinit() { anchor.RemoveChildren(); }

private:
    ui::Element& anchor = Find("anchor");
};

}  // namespace Tavrin::Ostra::Client
