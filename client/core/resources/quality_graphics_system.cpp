/*
 * Turns the player's quality index into a row of a fixed table, then publishes the row's two
 * effect flags and sets the texture limit for all textures at once.
 */
#include "client/core/resources/quality_graphics_system.h"

#include <algorithm>

#include "client/core/persistence/user_local_settings_system.h"
#include "engine/render/gpu/texture.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(QualityGraphicsSystem);

namespace {

// Rows are found by their type, not by their position. Low leaves out one mipmap level, so a
// 1024-pixel texture is used at 512; the others keep full size.
constexpr GraphicsQualityData QualityTable[] = {
    {GraphicsQualityType::Low, false, false, 1},
    {GraphicsQualityType::Medium, true, false, 0},
    {GraphicsQualityType::High, true, false, 0},
    {GraphicsQualityType::Ultra, true, true, 0},
};

}  // namespace

void QualityGraphicsSystem::Init(IGameSystemLocator& locator) {
    following = locator.GetSystem<UserLocalSettingsSystem>().QualityGraphicsType.Subscribe(
        [this](int index) { OnQualityGraphicsChanged(index); });
}

void QualityGraphicsSystem::OnQualityGraphicsChanged(int index) {
    const auto* const row =
        std::ranges::find(QualityTable, GraphicsQualityType{index}, &GraphicsQualityData::GraphicsQualityType);
    // An index without a row, such as 4, is caught here, before the row is read.
    Expect(row != std::end(QualityTable), "There is no such graphics quality.");
    FlareLayer.Set(row->FlareLayer);
    PostEffects.Set(row->PostEffects);
    Texture::SetMasterLimit(row->TextureQuality);
}

}  // namespace Tavrin::Ostra::Client
