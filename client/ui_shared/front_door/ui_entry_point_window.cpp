/*
 * Fills the window's dropdowns and toggles from the persistence system and sends each change back
 * through the model's setters. A setter stores the choice and also updates the model's public
 * fields, which whoever hears EntryPointConfigured can read from the model it carries. Servers and
 * battle scenes are stored as list indices, not as names, so the order of the lists is part of the
 * stored data.
 */
#include "client/ui_shared/front_door/ui_entry_point_window.h"

#include <fmt/format.h>
#include <array>

#include "client/core/persistence/persistence_system.h"
#include "client/meta_client/login/credentials_manager.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/toggle.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIEntryPointWindow);

namespace {

// Index for index with the model's HostNames.
constexpr std::array Hosts{"dev.ostra.example", "cloud.ostra.example", "127.0.0.1", "play.ostra.example"};
// The three servers share one list of hosts and differ by port alone.
constexpr int MasterPort = 4532;
constexpr int MetaPort = 4531;
constexpr int GamePort = 4530;

// Each key names one stored choice. Renaming one loses the value that was saved under the old
// name.
constexpr const char* MasterServerKey = "masterServerIndex";
constexpr const char* MetaServerKey = "metaServerIndex";
constexpr const char* GameServerKey = "gameServerIndex";
constexpr const char* BattleSceneKey = "battleSceneIndex";
constexpr const char* IgnoreMasterServerKey = "ignoreMasterServer";
constexpr const char* IgnoreVersionCheckKey = "ignoreVersionCheck";
constexpr const char* IgnoreMatchmakerKey = "ignoreMatchmaker";
constexpr const char* IgnoreSinglePlayerKey = "ignoreSinglePlayer";

}  // namespace

UIEntryPointWindowModel::UIEntryPointWindowModel(IGameSystemLocator& locator)
    : persistenceSystem(locator.GetSystem<PersistenceSystem>()) {}

// Loads only the switches, which OnWindowOpen then shows as the toggles' starting values. The
// addresses and the battle scene are filled by their setters.
void UIEntryPointWindowModel::Init() {
    IgnoreMasterServer = persistenceSystem.GetData<bool>(IgnoreMasterServerKey);
    IgnoreVersionCheck = persistenceSystem.GetData<bool>(IgnoreVersionCheckKey);
    IgnoreMatchmaker = persistenceSystem.GetData<bool>(IgnoreMatchmakerKey);
    IgnoreSinglePlayer = persistenceSystem.GetData<bool>(IgnoreSinglePlayerKey);
}

// Stores the index and returns the address built from it: index 2 with MetaPort gives the third
// host on port 4531. The index must lie within Hosts, or at() throws.
std::string UIEntryPointWindowModel::ChooseServer(const char* key, int index, int port) {
    persistenceSystem.SetData(key, index);
    return fmt::format("http://{}:{}", Hosts.at(static_cast<std::size_t>(index)), port);
}

void UIEntryPointWindowModel::SetMasterServer(int index) {
    MasterServerAddress = ChooseServer(MasterServerKey, index, MasterPort);
}

void UIEntryPointWindowModel::SetMetaServer(int index) {
    MetaServerAddress = ChooseServer(MetaServerKey, index, MetaPort);
}

void UIEntryPointWindowModel::SetGameServer(int index) {
    GameServerAddress = ChooseServer(GameServerKey, index, GamePort);
}

void UIEntryPointWindowModel::SetBattleScene(int index) {
    // An index outside the list throws here, before anything is stored.
    BattleScene = BattleScenes.at(static_cast<std::size_t>(index));
    persistenceSystem.SetData(BattleSceneKey, index);
}

// Falls back to the first entry when the stored index does not fit the list, as after the list has
// been shortened. With three battle scenes a stored 2 is kept, while 3 or -1 becomes 0.
int UIEntryPointWindowModel::LoadIndex(const char* key, std::size_t choices) const {
    const int index = persistenceSystem.GetData<int>(key);
    // cmp_less compares the signed index with the unsigned count by true value, so -1 would count
    // as less than the size; the test for zero or more is what rejects it.
    return index >= 0 && std::cmp_less(index, choices) ? index : 0;
}

int UIEntryPointWindowModel::LoadMasterServerIndex() const {
    return LoadIndex(MasterServerKey, Hosts.size());
}

int UIEntryPointWindowModel::LoadMetaServerIndex() const {
    return LoadIndex(MetaServerKey, Hosts.size());
}

int UIEntryPointWindowModel::LoadGameServerIndex() const {
    return LoadIndex(GameServerKey, Hosts.size());
}

int UIEntryPointWindowModel::LoadBattleSceneIndex() const {
    return LoadIndex(BattleSceneKey, BattleScenes.size());
}

// The assignment inside the call updates the field and yields the value to store, so the two
// cannot differ. The other switches work the same way.
void UIEntryPointWindowModel::SetIgnoreMasterServer(bool isOn) {
    persistenceSystem.SetData(IgnoreMasterServerKey, IgnoreMasterServer = isOn);
}

void UIEntryPointWindowModel::SetIgnoreVersionCheck(bool isOn) {
    persistenceSystem.SetData(IgnoreVersionCheckKey, IgnoreVersionCheck = isOn);
}

void UIEntryPointWindowModel::SetIgnoreMatchmaker(bool isOn) {
    persistenceSystem.SetData(IgnoreMatchmakerKey, IgnoreMatchmaker = isOn);
}

void UIEntryPointWindowModel::SetIgnoreSinglePlayer(bool isOn) {
    persistenceSystem.SetData(IgnoreSinglePlayerKey, IgnoreSinglePlayer = isOn);
}

// Removes the stored credentials and the entry that ServerKey derives from the same path. The
// servers, scene and switches chosen here stay stored.
void UIEntryPointWindowModel::ResetUser() {
    persistenceSystem.RemoveData(MetaModel::CredentialsPathMeta);
    persistenceSystem.RemoveData(CredentialsManager::ServerKey(MetaModel::CredentialsPathMeta));
}

void UIEntryPointWindow::OnWindowOpen(UIEntryPointWindowModel& model) {
    using Choices = UIEntryPointWindowModel;
    // Binds a model method to this model, leaving the new value as its only argument, or none for
    // ResetUser.
    const auto to = [&model](auto setter) { return std::bind_front(setter, &model); };

    InitDrop("masterHubDrop", model.HostNames, model.LoadMasterServerIndex(), to(&Choices::SetMasterServer));
    InitDrop("metaHubDrop", model.HostNames, model.LoadMetaServerIndex(), to(&Choices::SetMetaServer));
    InitDrop("gameHubDrop", model.HostNames, model.LoadGameServerIndex(), to(&Choices::SetGameServer));
    InitDrop("battleSceneDrop", model.BattleScenes, model.LoadBattleSceneIndex(), to(&Choices::SetBattleScene));

    // This toggle goes through the window and not straight to the model, because it also changes
    // which server rows are shown.
    InitToggle("ignoreMasterServerToggle", model.IgnoreMasterServer,
               [this](bool on) { MasterServerToggleHandler(on); });
    InitToggle("ignoreVersionCheckToggle", model.IgnoreVersionCheck, to(&Choices::SetIgnoreVersionCheck));
    InitToggle("ignoreMatchmakerToggle", model.IgnoreMatchmaker, to(&Choices::SetIgnoreMatchmaker));
    InitToggle("ignoreSinglePlayerToggle", model.IgnoreSinglePlayer, to(&Choices::SetIgnoreSinglePlayer));

    OnClick("resetButton", to(&Choices::ResetUser));
    OnClick("gameAuthButton", [this, &model] {
        // The window closes before listeners hear of the choice, so they start with it out of the
        // way. The model is used after the close and must still exist then.
        CloseWindow();
        model.Connect();
    });
}

void UIEntryPointWindow::InitDrop(std::string_view id, const std::vector<std::string>& options, int selected,
                                  std::function<void(int)> choose) {
    // The options go in before the index that refers to them. Subscribing comes last, so choose
    // never receives a selection that the widget held before the saved one.
    auto& drop = Find<ui::Dropdown>(id);
    drop.SetOptions(options);
    drop.Selected.Set(selected);
    whileOpen += drop.Selected.Subscribe(std::move(choose));
}

void UIEntryPointWindow::InitToggle(std::string_view id, bool isOn, std::function<void(bool)> set) {
    auto& toggle = Find<ui::Toggle>(id);
    // Set before subscribing, for the same reason as in InitDrop.
    toggle.IsOn.Set(isOn);
    whileOpen += toggle.IsOn.Subscribe(std::move(set));
}

// Shows either the master row alone or the meta and game rows: with the master ignored, those two
// addresses have to be picked by hand. Hiding a row does not clear its address.
void UIEntryPointWindow::MasterServerToggleHandler(bool ignoreMaster) {
    Model().SetIgnoreMasterServer(ignoreMaster);
    Find("masterHub").SetActive(!ignoreMaster);
    Find("metaHub").SetActive(ignoreMaster);
    Find("gameHub").SetActive(ignoreMaster);
}

}  // namespace Tavrin::Ostra::Client
