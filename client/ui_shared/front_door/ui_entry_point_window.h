// A developer's window that picks the servers, the battle scene and the ignore switches before loading.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

// Every choice is stored as it is made.
class UIEntryPointWindowModel final : public UIWindowModelBase {
public:
    explicit UIEntryPointWindowModel(IGameSystemLocator& locator);

    void Init() override;

    // The setters take an index into HostNames or BattleScenes and throw std::out_of_range for one
    // outside the list.
    void SetMasterServer(int index);
    void SetMetaServer(int index);
    void SetGameServer(int index);
    void SetBattleScene(int index);
    // The loaders always return an index that fits their list, with 0 in place of a stored value
    // that does not.
    int LoadMasterServerIndex() const;
    int LoadMetaServerIndex() const;
    int LoadGameServerIndex() const;
    int LoadBattleSceneIndex() const;

    void SetIgnoreMasterServer(bool isOn);
    void SetIgnoreVersionCheck(bool isOn);
    void SetIgnoreMatchmaker(bool isOn);
    void SetIgnoreSinglePlayer(bool isOn);

    // Hands listeners the model itself, so they read the choices from its fields.
    void Connect() { EntryPointConfigured.Emit(this); }
    void ResetUser();

    // Labels only; the real hosts stand in the same order in the source file. Add, remove or move
    // an entry in both lists together, or a label will pick another host.
    const std::vector<std::string> HostNames{"dev_remote", "dev_cloud", "dev_local", "prod_cloud"};
    // The index is what gets stored, so moving an entry changes what an earlier saved choice
    // means.
    const std::vector<std::string> BattleScenes{"MP_DM_DeredEzizarav_F", "MP_TDM_FirstFront_F", "MP_DM_DDay_F"};

    // Complete addresses with scheme and port, empty until the matching setter has run.
    std::string MasterServerAddress;
    std::string MetaServerAddress;
    std::string GameServerAddress;
    std::string BattleScene;
    // Init overwrites these defaults with the stored values.
    bool IgnoreMasterServer = false;
    bool IgnoreVersionCheck = false;
    bool IgnoreMatchmaker = false;
    bool IgnoreSinglePlayer = false;
    Subject<UIEntryPointWindowModel*> EntryPointConfigured;

private:
    std::string ChooseServer(const char* key, int index, int port);
    int LoadIndex(const char* key, std::size_t choices) const;

    PersistenceSystem& persistenceSystem;
};

class UIEntryPointWindow final : public UIWindow<UIEntryPointWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::EntryPointWindow;
    static constexpr std::string_view Layout = "windows/entry_point";

private:
    void OnWindowOpen(UIEntryPointWindowModel& model) override;
    // Going back does nothing, so the choice has to be confirmed with the button.
    void OnBack() override {}
    void InitDrop(std::string_view id, const std::vector<std::string>& options, int selected,
                  std::function<void(int)> choose);
    void InitToggle(std::string_view id, bool isOn, std::function<void(bool)> set);
    void MasterServerToggleHandler(bool ignoreMaster);
};

}  // namespace Tavrin::Ostra::Client
