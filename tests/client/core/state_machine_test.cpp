/*
 * Tests the state machine with the systems it starts and stops, the sets that make those systems,
 * the event bus, the main thread dispatcher, the settings file and the loggers. Traced systems and
 * states add a mark to one shared string on Init and Deinit, so a whole order of calls is compared
 * as one text. The settings tests write files into a temporary folder and load them through
 * GameConstants. The logging tests need no loop and build their loggers directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/events/events_system.h"
#include "client/core/logging/buffer_logger.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/state_machine/main_thread_dispatcher_system.h"
#include "client/core/state_machine/tcs_with_timeout.h"
#include "engine/async/waits.h"
#include "engine/data/enum_names.h"
#include "engine/net/url.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/engine/temporary_folder.h"

#include <fstream>

namespace Tavrin::Ostra::Client {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Shared by all the traced types and by all the tests here, so it must be cleared before its marks
// are compared. The StateMachine fixture does that in its constructor.
std::string trace;

// The letter makes each base a type of its own and serves as its mark: Traced<'r'> writes "+r " on
// Init and "-r " on Deinit.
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
        // The mark is written before the shop is asked for, so "+c " stands ahead of "+s " even
        // when that request is what starts the shop.
        Traced::Init(locator);
        locator.GetSystem<Shop>();
    }
};

struct TracedState : IGameState {
    TracedState(GameStateType type, SystemList systems) : IGameState(type, std::move(systems)) {}

    // A payload names the state to go on to, and the change is made from inside this Init, before
    // the outer ChangeState has returned. A payload of another type makes any_cast throw.
    void Init(GameStateMachine& machine, std::any payload) override {
        trace += "+" + EnumName(StateType()) + ' ';
        // Started but not awaited. It stops at NextFrame, so if the state is left during its own
        // Init, the task is still waiting, and its "still" mark would show that it outlived the
        // state.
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
        // Meta names the clock twice, yet the trace has one "+c ": a system is started once per
        // state. The shop is in both states and so is kept across the change.
        machine.AddState(std::make_unique<TracedState>(GameStateType::Meta, Systems<Clock, Shop, Clock>()));
        machine.AddState(std::make_unique<TracedState>(GameStateType::Battle, Systems<Radio, Shop>()));
    }

    GameStateMachine machine;
};

TEST_F(StateMachine, NestedChangeKeepsSharedSystemsAndEndsTheTasksOfTheStateItLeaves) {
    // Meta starts the clock and the shop, and its Init goes straight on to Battle. That ends Meta
    // and the clock, keeps the shop and starts the radio. There is no "still Meta" after the step,
    // because Linger ended with its state.
    machine.ChangeState(GameStateType::Meta, GameStateType::Battle);
    Step();
    machine.Terminate();
    // The second call must add nothing to the trace.
    machine.Terminate();
    EXPECT_EQ(trace, "+c +s +Meta -Meta -c +r +Battle still Battle -Battle -r -s ");
}

TEST_F(StateMachine, MistakesFailWithTheirNames) {
    machine.ChangeState(GameStateType::Meta);
    // Naming a system that was never added is accepted here; the error comes only when the state
    // is entered, further down.
    machine.AddState(std::make_unique<TracedState>(GameStateType::Reset, Systems<GameHub>()));
    // The radio has been added to the machine, but it is not in Meta's list, and access goes by
    // the list of the current state.
    EXPECT_THAT([&] { machine.GetSystem<Radio>(); },
                ThrowsMessage<std::runtime_error>("Can't get access to GameSystem - Radio in Meta."));
    EXPECT_THAT([&] { machine.ChangeState(GameStateType::Tutorial); },
                ThrowsMessage<std::runtime_error>("Can't find GameState - Tutorial."));
    // The failed change leaves the old state current.
    EXPECT_EQ(machine.CurrentStateType(), GameStateType::Meta);
    EXPECT_THROW(machine.AddSystem<Shop>(), std::runtime_error);
    EXPECT_THAT([&] { machine.ChangeState(GameStateType::Reset); },
                ThrowsMessage<std::runtime_error>("Can't find GameSystem - GameHub."));
    EXPECT_THROW(EventsSystem::Instance(), std::runtime_error);
}

// Takes an argument and is not registered, so a set cannot make it; it has to be added by hand
// first.
struct Dial : Traced<'d'> {
    explicit Dial(int tuned) : tuned(tuned) {}
    int tuned;
};
struct Lamp : Traced<'l'> {
    Lamp(GameStateMachine& machine, Node& room) : machine(machine), room(room) {}
    GameStateMachine& machine;
    Node& room;
};

OSTRA_SYSTEM(Radio);
OSTRA_SYSTEM(Shop);
OSTRA_SYSTEM(Clock);
// Lamp cannot be made without arguments, so its registration brings a factory that takes both from
// the context.
OSTRA_SYSTEM(Lamp, [](const GameSystemContext& game) { return std::make_unique<Lamp>(game.Machine, game.Scene); });
// Two files that register one name.
const GameSystemRegistration once{"Twin", SystemFactory<Radio>()};
// Registering the name a second time raises nothing at this point. The error comes when the
// factory is asked for by name, at the end of the test below.
const GameSystemRegistration twice{"Twin", SystemFactory<Shop>()};

// Has no machine of its own, since the test needs one to which nothing has been added.
struct SystemSets : LoopTest {};

// A set makes each of its systems once, as its file registered it, also one that a nested set names again, and keeps
// one made by hand.
TEST_F(SystemSets, ListInOrderAndMakeWhatIsNotYetMadeAsItsFileRegistered) {
    using Kitchen = SystemSet<Clock, Shop>;
    using House = SystemSet<Radio, Kitchen, Dial, Lamp, SystemSet<Shop>>;
    // Nested sets are unfolded in place and repeats stay in the list: Shop is there once through
    // Kitchen and once through the last set. Making it only once is left to the machine.
    EXPECT_THAT(Systems<House>(), ElementsAre("Radio", "Clock", "Shop", "Dial", "Lamp", "Shop"));
    EXPECT_THAT((Systems<Shop, Kitchen>()), ElementsAre("Shop", "Clock", "Shop"));

    GameStateMachine machine;
    const GameSystemContext context{.Machine = machine, .Scene = Stage::Persistent(), .UIRoot = Stage::Persistent()};
    const Shop& shop = machine.AddSystem<Shop>();
    // Nothing can make Dial yet, so this call fails. The same call is repeated once Dial is there,
    // and must cope with whatever the first one has already made.
    EXPECT_THAT([&] { machine.AddSets<House>(context); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Dial is in a set, but nothing makes it")));
    machine.AddSystem<Dial>(7);
    machine.AddSets<House>(context);
    machine.AddState(std::make_unique<TracedState>(GameStateType::Meta, Systems<House>()));
    // This fixture does not clear the trace, so marks left by earlier tests are dropped here.
    trace.clear();
    machine.ChangeState(GameStateType::Meta);
    EXPECT_EQ(trace, "+r +c +s +d +l +Meta ");
    EXPECT_EQ(&machine.GetSystem<Shop>(), &shop);
    EXPECT_EQ(machine.GetSystem<Dial>().tuned, 7);
    EXPECT_EQ(&machine.GetSystem<Lamp>().machine, &machine);
    EXPECT_EQ(&machine.GetSystem<Lamp>().room, &Stage::Persistent());
    machine.Terminate();

    EXPECT_THAT([] { RegisteredSystemFactory("Twin"); },
                ThrowsMessage<std::runtime_error>("Twin is registered more than once."));
}

TEST_F(StateMachine, BusDeliversANestedPublishToEveryoneAndForgetsObserversWhenItEnds) {
    EventsSystem bus;
    bus.Init(machine);
    std::vector<int> heard;
    DisposableGroup group;
    // Publishes 2 while 1 is still being delivered. The nested event reaches the second observer
    // before the outer one does, hence 2 and then 1 in the result. Without the filter the 2 would
    // set off another publish, and so on without end.
    group += bus.GetEvent<int>().Where([](int value) { return value == 1; }).Subscribe([&] { bus.Publish(2); });
    group += bus.GetEvent<int>().Subscribe([&](int value) { heard.push_back(value); });
    bus.Publish(1);
    // The group still holds both subscriptions, but Deinit has dropped the observers: the 3
    // published after the new Init is not heard.
    bus.Deinit();
    bus.Init(machine);
    bus.Publish(3);
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

TEST_F(StateMachine, DispatcherRunsEachBatchInTheNextFrameAndSurvivesAFailure) {
    MainThreadDispatcherSystem dispatcher;
    // Both actions are queued before Init and wait for the first frame after it. The failure of
    // this one is logged and does not keep the next from running.
    dispatcher.Dispatch([] { Fail("broken"); });
    dispatcher.Dispatch([&] {
        trace += "first ";
        // Queued while a batch is running, so it belongs to the following frame; after the first
        // step the trace holds only "first ".
        dispatcher.Dispatch([] { trace += "second"; });
    });
    dispatcher.Init(machine);
    Step();
    EXPECT_EQ(trace, "first ");
    Step();
    EXPECT_EQ(trace, "first second");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));

    // The 500 ms run out during the 600 ms of frames. The result that comes afterwards neither
    // throws nor undoes the cancellation.
    const TCSWithTimeout<int> late(500);
    StepFor(600ms);
    late.SetResult(1);
    EXPECT_TRUE(late.Task().IsCancelled());
}

using Settings = LoopTest;

// The game starts whatever the file holds, keeps what it could read, and keeps the damaged file for the player.
TEST_F(Settings, ADamagedFileGivesTheDefaultsOfWhatCannotBeReadAndIsSetAside) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path file = folder.Path / "settings.json";
    const GameConstants defaults;
    struct Case {
        std::string Text;  // Empty: a folder in its place.
        int Port;
        const char* Host;
    };
    // Each case gives the text, then the port and host expected from it. Malformed JSON loses both
    // values, even a host that stands complete before the break. In well-formed JSON each key is
    // judged alone: port 70000 gives the default port while "a.example" is kept.
    const Case cases[] = {
        {" ", defaults.MasterPort, defaults.MasterHost.c_str()},
        {R"({"MasterHost":"10.0.0.9","MasterPort":45)", defaults.MasterPort, defaults.MasterHost.c_str()},
        {"", defaults.MasterPort, defaults.MasterHost.c_str()},
        {R"({"MasterHost":"a.example","MasterPort":-1})", defaults.MasterPort, "a.example"},
        {R"({"MasterHost":"a.example","MasterPort":70000})", defaults.MasterPort, "a.example"},
        {R"({"MasterHost":"a.example","MasterPort":"4533"})", defaults.MasterPort, "a.example"},
        {R"({"MasterHost":7,"MasterPort":4533})", 4533, defaults.MasterHost.c_str()},
        {R"({"MasterHost":"a b/c?d#e@f:g","MasterPort":4533})", 4533, defaults.MasterHost.c_str()},
        {R"({"MasterHost":"a.example:80"})", defaults.MasterPort, defaults.MasterHost.c_str()},
        {R"({"MasterHost":"user@a.example"})", defaults.MasterPort, defaults.MasterHost.c_str()},
        {R"({"MasterHost":""})", defaults.MasterPort, defaults.MasterHost.c_str()},
        {R"({"MasterHost":"[::1]/x"})", defaults.MasterPort, defaults.MasterHost.c_str()},
    };
    for (const auto& [text, port, host] : cases) {
        // An earlier case may have left a file or a folder under either name, and remove_all takes
        // both, or nothing at all. A copy left from the case before would let the check for the
        // set-aside file pass wrongly.
        fs::remove_all(file);
        fs::remove_all(file.string() + ".unreadable");
        if (text.empty()) {
            fs::create_directories(file / "inside");
        } else {
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before Load reads it.
            std::ofstream(file) << text;
        }
        const GameConstants read = GameConstants::Load(file);
        EXPECT_EQ(read.MasterPort, port) << text;
        EXPECT_EQ(read.MasterHost, host) << text;
        EXPECT_TRUE(fs::exists(file.string() + ".unreadable")) << text;
        // Loads a second time, from what the first call left in place, and must get the same host.
        EXPECT_EQ(GameConstants::Load(file).MasterHost, host) << text << ": the mended file is read back as it is.";
    }
    for (const char* host : {"a.example", "10.0.0.9", "[::1]", "my-box.local"}) {
        // The doubled braces are how fmt writes the single braces of the JSON object.
        std::ofstream(file, std::ios::trunc) << fmt::format(R"({{"MasterHost":"{}","MasterPort":4533}})", host);
        fs::remove_all(file.string() + ".unreadable");
        const GameConstants read = GameConstants::Load(file);
        EXPECT_EQ(read.MasterPort, 4533) << host;
        EXPECT_EQ(read.MasterHost, host);
        // The host must also come through the address unchanged, brackets included, when that is
        // parsed as a URL.
        EXPECT_EQ(Url::Parse(read.MasterAddress()).Host, host);
        EXPECT_FALSE(fs::exists(file.string() + ".unreadable")) << host;
    }
}

// The line names the file once, and says what in it could not be read.
TEST_F(Settings, TheLineOfADamagedFileSaysWhatIsWrongInIt) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path / "settings.json";
    std::vector<std::string> warnings;
    const LogHandlers previous =
        SetLogHandlers({.Message = [&](LogType, std::string_view line) { warnings.emplace_back(line); }});
    // Each text is paired with the reason its warning must give. In the first, the closing brace
    // after the stray comma is the 26th byte, counted from one. Where both values are bad, the
    // host is named first although the port comes first in the file.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"MasterHost":"10.0.0.9",})", "(malformed JSON at byte 26)"},
        {"[1]", "(it holds no JSON object)"},
        {R"({"MasterPort":70000,"MasterHost":7})", "(MasterHost: "},
        {R"({"MasterPort":70000})", "(MasterPort: 70000 is no port)"},
        {R"({"MasterHost":"a b"})", "(MasterHost: that is no host name or address)"},
    };
    for (const auto& [text, reason] : cases) {
        std::ofstream(file, std::ios::trunc) << text;
        warnings.clear();
        GameConstants::Load(file);
        // Asserted rather than expected, because the next line reads the first warning.
        ASSERT_EQ(warnings.size(), 1U) << text;
        EXPECT_THAT(warnings[0], HasSubstr(file.string() + " is damaged " + reason)) << text;
    }
    std::filesystem::remove_all(file);
    std::filesystem::create_directories(file);
    warnings.clear();
    GameConstants::Load(file);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged (it is a folder)")));
    SetLogHandlers(previous);
}

TEST(Logging, DumpHoldsTheLastLinesInSlotOrder) {
    BufferLogger logger(false);
    LogSystem log(logger);
    log.Init();
    // Logs 1 to 129. The expected dump fits 128 slots: 129 takes the place of 1, the swallowed
    // failure takes the place of 2, and 3 is the oldest line left. The dump follows the slots and
    // not the time, so the newest lines stand first here.
    for (int line = 1; line < 130; ++line) LogSystem::Instance().Log(std::to_string(line));
    SimpleUIUtils::SafeExecute([] { Fail("swallowed"); });
    EXPECT_THAT(log.DumpAll(), testing::ContainsRegex(
                                   "^[^\n]* .Info. 129\n[^\n]* .Warning. std::runtime_error: swallowed\n[^\n]* 3\n"));

    log.Deinit();
    // With the log system ended there is nowhere to write the failure, and it must still be
    // swallowed.
    EXPECT_NO_THROW(SimpleUIUtils::SafeExecute([] { Fail("in the middle of a reset"); }));
}

TEST(Logging, WarningsAndErrorsAreEchoedWholeAndARepeatIsCounted) {
    std::vector<std::string> echoed;
    {
        // The logger has a block of its own because no further line follows the last repeated
        // error: its count is echoed when the logger is destroyed. The vector lies outside the
        // block and outlives it.
        BufferLogger logger(false, [&](std::string_view line) { echoed.emplace_back(line); });
        logger.Log("quiet");
        // Three equal errors are echoed as one line and a count of 2.
        for (int time = 0; time < 3; ++time) logger.LogError("MetaClient: the connection was refused");
        logger.Log("quiet, and no end of the repeats");
        logger.LogWarning("refused");
        // The same words at another level are a new line and not a repeat, so both are echoed.
        logger.LogError("refused");
        logger.LogError("refused");
        EXPECT_EQ(logger.DumpAll().find("more time"), std::string::npos) << "The buffers keep every line as it came.";
        EXPECT_THAT(logger.DumpAll(), testing::HasSubstr("[Info] quiet\n"));
    }
    EXPECT_THAT(echoed,
                testing::ElementsAre(testing::EndsWith("] [Error] MetaClient: the connection was refused"),
                                     testing::EndsWith("] [Info] The line before came 2 more times."),
                                     testing::EndsWith("] [Warning] refused"), testing::EndsWith("] [Error] refused"),
                                     testing::EndsWith("] [Info] The line before came 1 more time.")));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
