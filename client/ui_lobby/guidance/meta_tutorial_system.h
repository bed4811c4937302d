// Guides a new player through the lobby, one step for a user level, each once on this device.
#pragma once

#include <vector>

#include "client/core/persistence/local_record.h"
#include "client/core/state_machine/game_system.h"
#include "client/ui_lobby/guidance/meta_tutorial_step.h"

namespace Tavrin::Ostra::Client {

class MetaTutorialSystem final : public IGameSystem, public TaskOwner {
public:
    static constexpr char RecordPrefix[] = "meta_tutorial_step_";
    static constexpr char RentNotificationRecordId[] = "rentNotification";

    // The steps are made under the anchor.
    MetaTutorialSystem(Node& anchor, std::vector<MetaTutorialStepTemplate> templates)
        : anchor(anchor), templates(std::move(templates)) {}

    void Init(IGameSystemLocator& locator) override { gameSystemLocator = &locator; }
    // A step that is still showing goes, and comes again with the lobby.
    void Deinit() override { CancelTasks(); }

    // Runs the step of the user's level, if there is one that is not done.
    Task<> ExecuteAsync();
    // A step of the user's level is showing, or waits for the lobby to be free: what it points at stays clear.
    bool IsMetaTutorialActive() const;
    LocalRecord<bool> GetMetaTutorialLevelRecord(int level) const;

    // By the device's clock.
    bool IsRentNotificationAllowed() const;
    void HideRentNotificator();

    // Said when a step has been done, with its record saved.
    Subject<> StepDone;

private:
    bool HasStep(int level) const;
    // Whether an action target of that id came on the screen in time.
    static Task<bool> WaitForTarget(std::string id);
    int UserLevel() const;

    Node& anchor;
    std::vector<MetaTutorialStepTemplate> templates;
    IGameSystemLocator* gameSystemLocator = nullptr;
};

}  // namespace Tavrin::Ostra::Client
