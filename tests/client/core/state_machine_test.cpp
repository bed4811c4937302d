#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/events/events_system.h"
#include "client/core/logging/buffer_logger.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/state_machine/main_thread_dispatcher_system.h"
#include "client/core/state_machine/tcs_with_timeout.h"
#include "engine/async/waits.h"
#include "engine/data/enum_names.h"
#include "tests/support/engine/loop_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string trace;

template <char Letter>
struct Traced : IGameSystem {
    void Init(IGameSystemLocator&) override { trace += {'+', Letter, ' '}; }
    void Deinit() override { trace += {'-', Letter, ' '}; }
};
struct Radio : Traced<'r'> {};
struct Shop : Traced<'s'> {};
struct Clock : Traced<'c'> {
    // The shop comes later in the list, and goes earlier.
    void Init(IGameSystemLocator& locator) override {
        Traced::Init(locator);
        locator.GetSystem<Shop>();
    }
};

struct TracedState : IGameState {
    TracedState(GameStateType type, SystemList systems) : IGameState(type, std::move(systems)) {}

    void Init(GameStateMachine& machine, std::any payload) override {
        trace += "+" + EnumName(StateType()) + ' ';
        Linger();
        if (payload.has_value()) machine.ChangeState(std::any_cast<GameStateType>(payload));
    }
    void Deinit() override { trace += "-" + EnumName(StateType()) + ' '; }

    Task<> Linger() {
        co_await NextFrame();
        trace += "still " + EnumName(StateType()) + ' ';
    }
};

struct StateMachine : LoopTest {
    StateMachine() {
        trace.clear();
        machine.AddSystem<Radio>();
        machine.AddSystem<Shop>();
        machine.AddSystem<Clock>();
        machine.AddState(std::make_unique<TracedState>(GameStateType::Meta, Systems<Clock, Shop, Clock>()));
        machine.AddState(std::make_unique<TracedState>(GameStateType::Battle, Systems<Radio, Shop>()));
    }

    GameStateMachine machine;
};

TEST_F(StateMachine, NestedChangeKeepsSharedSystemsAndEndsTheTasksOfTheStateItLeaves) {
    machine.ChangeState(GameStateType::Meta, GameStateType::Battle);
    Step();
    machine.Terminate();
    machine.Terminate();
    EXPECT_EQ(trace, "+c +s +Meta -Meta -c +r +Battle still Battle -Battle -r -s ");
}

TEST_F(StateMachine, MistakesFailWithTheirNames) {
    machine.ChangeState(GameStateType::Meta);
    machine.AddState(std::make_unique<TracedState>(GameStateType::Reset, Systems<GameHub>()));
    EXPECT_THAT([&] { machine.GetSystem<Radio>(); },
                ThrowsMessage<std::runtime_error>("Can't get access to GameSystem - Radio in Meta."));
    EXPECT_THAT([&] { machine.ChangeState(GameStateType::Tutorial); },
                ThrowsMessage<std::runtime_error>("Can't find GameState - Tutorial."));
    EXPECT_EQ(machine.CurrentStateType(), GameStateType::Meta);
    EXPECT_THROW(machine.AddSystem<Shop>(), std::runtime_error);
    EXPECT_THAT([&] { machine.ChangeState(GameStateType::Reset); },
                ThrowsMessage<std::runtime_error>("Can't find GameSystem - GameHub."));
    EXPECT_THROW(EventsSystem::Instance(), std::runtime_error);
}

TEST_F(StateMachine, BusDeliversANestedPublishToEveryoneAndForgetsObserversWhenItEnds) {
    EventsSystem bus;
    bus.Init(machine);
    std::vector<int> heard;
    DisposableGroup group;
    group += bus.GetEvent<int>().Where([](int value) { return value == 1; }).Subscribe([&] { bus.Publish(2); });
    group += bus.GetEvent<int>().Subscribe([&](int value) { heard.push_back(value); });
    bus.Publish(1);
    bus.Deinit();
    bus.Init(machine);
    bus.Publish(3);
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

TEST_F(StateMachine, DispatcherRunsEachBatchInTheNextFrameAndSurvivesAFailure) {
    MainThreadDispatcherSystem dispatcher;
    dispatcher.Dispatch([] { Fail("broken"); });
    dispatcher.Dispatch([&] {
        trace += "first ";
        dispatcher.Dispatch([] { trace += "second"; });
    });
    dispatcher.Init(machine);
    Step();
    EXPECT_EQ(trace, "first ");
    Step();
    EXPECT_EQ(trace, "first second");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));

    const TCSWithTimeout<int> late(500);
    StepFor(600ms);
    late.SetResult(1);
    EXPECT_TRUE(late.Task().IsCancelled());
}

TEST(Logging, DumpHoldsTheLastLinesInSlotOrder) {
    BufferLogger logger(false);
    LogSystem log(logger);
    log.Init();
    for (int line = 1; line < 130; ++line) LogSystem::Instance().Log(std::to_string(line));
    SimpleUIUtils::SafeExecute([] { Fail("swallowed"); });
    EXPECT_THAT(log.DumpAll(), testing::ContainsRegex(
                                   "^[^\n]* .Info. 129\n[^\n]* .Warning. std::runtime_error: swallowed\n[^\n]* 3\n"));

    log.Deinit();
    EXPECT_NO_THROW(SimpleUIUtils::SafeExecute([] { Fail("in the middle of a reset"); }));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
