// The rules that let game code tear things down from inside their own callbacks and awaits.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "engine/async/waits.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_map.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/live_objects.h"
#include "tests/support/engine/loop_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Callbacks write what they hear into seen, so one list shows both the order and the number of
// calls. Subscriptions and tasks put in group last until it is cleared, which the tests also do in
// the middle of a callback.
struct Lifetimes : LoopTest {
    DisposableGroup group;
    std::vector<int> seen;
};

// Emit(1) runs the first callback, which drops both subscriptions, adds a new one and writes 7 + 1
// = 8. The new one must not hear the value still being emitted, or -1 would show up; Emit(2) then
// reaches it alone and gives -2.
TEST_F(Lifetimes, GroupClearedFromItsOwnCallbackKeepsTheClosureAndCanBeRefilled) {
    Subject<int> subject;
    group += subject.Subscribe([this, &subject, kept = std::vector{7}](int value) {
        // This ends the very subscription that is running, yet kept is read afterwards. The
        // closure therefore has to live until the call returns, not just until it is disposed.
        group.Clear();
        group += subject.Subscribe([this](int next) { seen.push_back(-next); });
        seen.push_back(kept[0] + value);
    });
    // Expected never to run: the first callback clears the group before the emission gets this
    // far, so no 0 may appear in seen.
    group += subject.Subscribe([this] { seen.push_back(0); });
    subject.Emit(1);
    subject.Emit(2);
    EXPECT_THAT(seen, ElementsAre(8, -2));
}

// Each change makes a member of the model notify a subscriber that destroys the whole model. Set
// and Add are then still on the stack, so after notifying they must not touch the object they
// belong to.
TEST_F(Lifetimes, ModelMayBeDroppedByItsOwnSubscribers) {
    struct Model {
        ObservableValue<int> Health{100};
        ObservableList<int> Items;
        ObservableMap<int, int> Slots;
    };
    const std::vector<std::function<void(Model&)>> changes{[](Model& model) { model.Health.Set(0); },
                                                           [](Model& model) { model.Items.Add(1); },
                                                           [](Model& model) { model.Slots.Set(1, 2); }};
    for (const auto& change : changes) {
        auto model = std::make_unique<Model>();
        // Skip(1) swallows the 100 that Health replays on subscribing. Without it the model would
        // be gone before change(*model) dereferences it.
        const auto anyChange = Merge(model->Health.Skip(1), model->Items.Added, model->Slots.Added);
        group += anyChange.Subscribe([&] { model.reset(); });
        change(*model);
        EXPECT_FALSE(model);
        // The merged stream outlives the three sources it was made from, so a late subscription
        // must neither fail nor hear anything.
        group += anyChange.Subscribe([] { FAIL() << "A stream that died is silent."; });
        group.Clear();
    }
}

// The one that throws is subscribed first, so if its exception ended the emission, the second
// would write nothing. Two frames give two calls of the second and two logged errors: a failed
// subscriber also stays subscribed.
TEST_F(Lifetimes, SubscriberThatThrowsEndsNeitherTheStreamNorTheFrame) {
    group += EveryFrame().Subscribe([] { Fail("broken"); });
    group += EveryFrame().Subscribe([this] { seen.push_back(1); });
    Step(2);
    EXPECT_THAT(seen, ElementsAre(1, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

// After the wait the task dooms its own node and then counts frames for ever. The loop has no
// exit, so only cancellation at NextFrame ends it. The coroutine holds its own copy of ticks,
// which makes the pointer's use count show whether the coroutine has been freed.
struct Fuse : Component {
    Task<> Burn(Task<> wait, std::shared_ptr<int> ticks) {
        co_await wait;
        GetNode().Destroy();
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(Lifetimes, NodeDestroyedFromItsOwnTaskLastsTheFrameAndTakesTheTaskAlong) {
    const Handle<Fuse> fuse = Stage::ActiveScene().AddChild("Grenade").Add<Fuse>();
    const CompletionSource<> lit;
    const auto ticks = std::make_shared<int>();
    const Task<> burning = fuse->Burn(lit.GetTask(), ticks);
    // Resumes Burn inside this call: the node is doomed and the first tick counted before
    // SetResult returns. The handle still works until the node is really gone, while Find already
    // passes over it.
    lit.SetResult();
    EXPECT_TRUE(fuse);
    EXPECT_EQ(Stage::Find<Fuse>(), nullptr);

    Step(5);
    // One tick came inside SetResult and the second in the next frame. The node goes before a
    // third, so the remaining frames add nothing.
    EXPECT_EQ(*ticks, 2);
    EXPECT_TRUE(burning.IsCancelled());
    // Although burning is still held here, the coroutine's copy of ticks must be gone: a cancelled
    // task gives up its arguments without waiting for its last handle.
    EXPECT_EQ(ticks.use_count(), 1);
    // Using a handle whose component is destroyed throws instead of reaching into freed memory.
    EXPECT_THROW(fuse->GetNode(), std::runtime_error);
}

struct Shop : std::enable_shared_from_this<Shop> {
    // The right side of += is evaluated first, so balance is read after the reply arrives and not
    // before the wait. The result is the new balance.
    Task<int> Buy(Task<int> reply) { co_return balance += co_await reply; }
    int balance = 10;
};

// Show leaves shown at 0 if it is cancelled while it waits. CloseFromInside cancels the task it is
// running in: the code up to the next co_await still runs, so shown becomes 1, and the 2 is never
// reached.
struct Screen : TaskOwner {
    Task<> Show(Task<int> purchase) { shown = co_await purchase; }
    Task<> CloseFromInside() {
        co_await NextFrame();
        CancelTasks();
        shown = 1;
        co_await Task<>();
        shown = 2;
    }
    int shown = 0;
};

// Two screens wait for one purchase and one of them gives up. That must cancel only its own Show,
// not the Buy that the other still waits for.
TEST_F(Lifetimes, CancellingAWaiterLeavesItsRequestRunningOnAModelItKeepsAlive) {
    const CompletionSource<int> reply;
    auto shop = std::make_shared<Shop>();
    const std::weak_ptr<Shop> watched = shop;
    const Task<int> purchase = shop->Buy(reply.GetTask());
    Screen closed;
    Screen open;
    closed.Show(purchase);
    open.Show(purchase);
    // Drops the test's own pointer while Buy is suspended, so from here on only the running task
    // can keep the shop alive for its balance.
    shop.reset();
    closed.CancelTasks();

    reply.SetResult(-3);
    // A second result is ignored: the balance stays 10 - 3 = 7, and the open screen is not told
    // again.
    reply.SetResult(-4);
    EXPECT_EQ(closed.shown, 0);
    EXPECT_EQ(open.shown, 7);
    // The purchase is still in scope, but a task that has finished no longer holds on to its
    // model.
    EXPECT_TRUE(watched.expired());
}

// The cancellation travels outwards: outer waits for a task that was cancelled and so ends as
// cancelled itself, without an error. No task may count as live afterwards, even though outer is
// still held.
TEST_F(Lifetimes, TaskThatCancelsItselfStopsAtItsNextWaitAndEndsItsWaitersQuietly) {
    Screen screen;
    const Task<> outer = Finished(screen.CloseFromInside());
    Step(2);
    EXPECT_EQ(screen.shown, 1);
    EXPECT_TRUE(outer.IsCancelled());
    EXPECT_EQ(LiveTasks(), 0U);
}

TEST_F(Lifetimes, WaitsThatCanNeverEndAreFreed) {
    // The source is a temporary and dies with this statement, so nobody can ever complete its
    // task. Whoever waits for it must be freed, not kept for good.
    Finished(CompletionSource<>().GetTask());
    group += Finished(Delay(1h));
    // Counted while the hour's delay is still subscribed. Clearing the group must bring the number
    // down, which shows that the timer went along with the task.
    const std::size_t subscriptions = Signal::LiveSubscriptions();
    group.Clear();
    Step();
    EXPECT_EQ(LiveTasks(), 0U);
    EXPECT_LT(Signal::LiveSubscriptions(), subscriptions);
    Finished(Delay(1h));  // The end of the loop frees this one, or the leak checker says so.
}

// What the later rounds set going takes longer than the settling of a round, as a reply does on a busy machine: it
// is given its game time to end before it counts. What every round keeps is still left behind.
TEST_F(Lifetimes, RoundsAreCountedOnceWhatIsInFlightHasEnded) {
    DisposableGroup inFlight;
    Duration wait = 0.5s;
    // The wait grows before each use: the first delay takes 1 s and fits into the 1.2 s of
    // settling, the second takes 1.5 s and does not. The growing delays must not be mistaken for a
    // leak.
    ExpectRoundsLeaveNothingBehind([&] { inFlight += Finished(Delay(wait += 0.5s)); },
                                   {.Settle = [this] { StepFor(1.2s); }, .Times = 3});
    DisposableGroup kept;
    // The inner check has to fail for this test to pass. Each hour-long delay stays in kept, and
    // the failure must name What and the number of further rounds.
    EXPECT_NONFATAL_FAILURE(
        ExpectRoundsLeaveNothingBehind([&] { kept += Finished(Delay(1h)); }, {.What = "kept", .Times = 3}),
        "kept after 3 more rounds");
}

TEST_F(Lifetimes, OnlyAFaultThatNobodyAwaitsIsLogged) {
    // Neither lambda captures anything, so their coroutines do not depend on the closure after the
    // first wait. A capture added here would have to outlive the suspended task.
    const auto failing = []() -> Task<> {
        co_await NextFrame();
        Fail("lost");
    };
    const auto catching = [](Task<> task) -> Task<bool> {
        try {
            co_await task;
        } catch (const std::runtime_error&) {
            co_return true;
        }
        co_return false;
    };
    const Task<bool> caught = catching(WhenAll({Delay(50ms), failing()}));
    // Being held by a group is not being awaited, so this fault is logged. The same fault inside
    // WhenAll reaches the catch, which is why "lost" is expected once and not twice.
    group += failing();
    StepFor(100ms);
    EXPECT_TRUE(caught.Result());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost")));
}

using Streams = Lifetimes;

TEST_F(Streams, ValueReplaysAndDropsRepeatsWhileItsStreamRelaysEveryAssignment) {
    ObservableValue<int> value{1};
    group += value.Subscribe([this](int now) { seen.push_back(now); });
    group += value.Stream().Subscribe([this](int now) { seen.push_back(-now); });
    for (const int next : {1, 2, 2}) value.Set(next);
    // Subscribing replays 1 to the first callback but nothing to the stream's. Set(1) is a repeat
    // for the value and gives only -1, the first 2 gives 2 and -2, and the second 2 only -2.
    EXPECT_THAT(seen, ElementsAre(1, -1, 2, -2, -2));
}

TEST_F(Streams, OperatorsDeriveTheirValues) {
    using Value = ObservableValue<int>;
    ObservableValue<int> tens{10};
    // Each operator sees 1 on subscribing, then 2, 3 and 1. TakeWhile ends for good at 3, so the
    // last 1 does not come back; SwitchLatest drops a timer with each new value, so only the last
    // one fires; Timeout passes everything on and adds 0 after 30 ms of silence.
    const std::vector<std::pair<std::function<Observable<int>(Value&)>, std::vector<int>>> cases{
        {[](Value& v) { return v.First(); }, {1}},
        {[](Value& v) { return v.Skip(2); }, {3, 1}},
        {[](Value& v) { return v.Where([](int n) { return n > 1; }).Select([](int n) { return -n; }); }, {-2, -3}},
        {[](Value& v) { return v.TakeWhile([](int n) { return n < 3; }); }, {1, 2}},
        {[](Value& v) { return v.Delay(30ms); }, {1, 2, 3, 1}},
        {[&](Value& v) { return CombineLatest(v, tens, std::plus()); }, {11, 12, 13, 11}},
        {[](Value& v) { return v.SwitchLatest([](int n) { return Timer(30ms).Select([n] { return n; }); }); }, {1}},
        {[this](Value& v) { return v.Timeout(30ms, [this] { seen.push_back(0); }); }, {1, 2, 3, 1, 0}},
    };
    for (const auto& [derive, expected] : cases) {
        Value value{1};
        group += derive(value).Subscribe([this](int n) { seen.push_back(n); });
        // No frame passes between these assignments, so the 30 ms timers can fire only in the
        // StepFor that follows.
        for (const int next : {2, 3, 1}) value.Set(next);
        StepFor(100ms);
        EXPECT_EQ(std::exchange(seen, {}), expected);
        group.Clear();
    }
}

TEST_F(Streams, TimersKeepSubscriptionOrderAndNeverCatchUp) {
    group += Interval(100ms).Subscribe([this] { seen.push_back(1); });
    group += EveryFrame().Subscribe([this] { seen.push_back(2); });
    group += Timer(100ms).Subscribe([this] { seen.push_back(3); });
    // The long first frame covers ten intervals but fires the interval once: 1, 2, 3. After 99 ms
    // only 2 comes; the last millisecond completes the next 100 and gives 1, 2. The timer does not
    // repeat.
    for (const auto frame : {1000ms, 99ms, 1ms}) loop.Step(frame);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 2, 1, 2));
}

TEST_F(Streams, WorkComesBackInOrderWhileTheClockStandsStill) {
    const Task<int> first = RunOnWorker([] { return 1; });
    // The exception is thrown on the worker but kept in the task, and comes out where Result is
    // asked.
    const Task<int> second = RunOnWorker([]() -> int { Fail("bad input"); });
    // The 1 expected from the race is the place of Finished(first) in the list, not the worker's
    // value. The delay cannot win, because settling does not move the clock.
    const Task<int> winner = Race({Delay(1ms), Finished(first)});
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(winner.Result(), 1);
    EXPECT_THROW(second.Result(), std::runtime_error);
    EXPECT_EQ(Time::Now(), 0);
}

// While an answer is on its way, settling waits on the sockets it is given, each time briefly, so that what another
// thread posts meanwhile still comes in; without them it waits as before.
TEST_F(Streams, SettlingWaitsBrieflyOnTheSocketsItIsGivenAndStillTakesInWhatIsPosted) {
    // The worker answers only after the first wait on the sockets has begun, so Settle cannot
    // finish without having used the callback.
    std::promise<void> asked;
    std::shared_future<void> waitedOn = asked.get_future().share();
    std::vector<Duration> waits;
    Subscription sockets = loop.WaitForSocketsWith([&](Duration most) {
        // A promise may be fulfilled only once, so this has to be checked before the wait is
        // recorded.
        if (waits.empty()) asked.set_value();
        waits.push_back(most);
        std::this_thread::sleep_for(most);
        return true;
    });
    const Task<int> answer = RunOnWorker([waitedOn] {
        waitedOn.wait();
        return 7;
    });
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(answer.Result(), 7);
    ASSERT_FALSE(waits.empty());
    EXPECT_LE(*std::ranges::max_element(waits), Duration(1ms));

    // Once the subscription is disposed, the callback must not be called again. The record is
    // emptied after that, so anything found in it later would be a wait that should not have
    // happened.
    sockets.Dispose();
    waits.clear();
    const Task<int> alone = RunOnWorker([] { return 8; });
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(alone.Result(), 8);
    EXPECT_TRUE(waits.empty());
}

using Scenes = Lifetimes;

// Writes each hook into a string that it holds by reference, so the string has to outlive the
// node.
struct Probe : Component {
    explicit Probe(std::string& trace) : trace(trace) { EnableUpdates(); }
    void OnCreated() override { trace += "created "; }
    void OnEnabled() override { trace += "on "; }
    void OnUpdate() override { trace += "tick "; }
    void OnDisabled() override { trace += "off "; }
    void OnDestroyed() override { trace += "destroyed"; }
    std::string& trace;
};

TEST_F(Scenes, HooksFollowTheInheritedActiveFlagAndALoadSparesPersistentNodes) {
    std::string trace;
    Stage::Define("Lobby", [](const std::string&, Node& scene) { scene.AddChild("Figure"); });
    // The reference holds only until the second Load, which builds the scene anew; what must be
    // checked after that is held by a handle.
    Node& figure = Stage::Load("Lobby").Require("Figure");
    figure.AddChild("Hat").Add<Probe>(trace);
    const Handle<Node> kept = Stage::Persistent().AddChild("Kept");
    figure.SetActive(false);
    Step();
    figure.SetActive(true);
    Step();
    Stage::Load("Lobby");
    Step();
    // Switching off the parent gives the first "off", and the frame in between has no tick. The
    // second Load takes the probe through "off" before "destroyed", even though nobody switched it
    // off.
    EXPECT_EQ(trace, "created on off on tick off destroyed");
    EXPECT_TRUE(kept);
}

TEST_F(Scenes, PosesAreLeftHandedAndSurviveReparenting) {
    Node& turret = Stage::ActiveScene().AddChild("Turret");
    Node& barrel = turret.AddChild("Barrel");
    // The barrel is placed before its parent moves, so its world pose must follow the turret's
    // later change.
    barrel.SetLocalPose({0, 0, 2}, Euler(30, 0, 0));
    turret.SetLocalPose({1, 0, 0}, Euler(0, 90, 0));
    barrel.SetParent(Stage::Persistent(), Node::Keep::WorldPose);
    // A yaw of 90 turns +z to +x, so the barrel's offset of 2 lands at x = 1 + 2 = 3. A positive
    // pitch looks down: sin 30 gives the -0.5 in y.
    EXPECT_LT(glm::distance(barrel.LocalPosition(), Vec3(3, 0, 0)), 1e-5F);
    EXPECT_LT(glm::distance(barrel.Forward(), Vec3(0.866F, -0.5F, 0)), 1e-3F);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation(barrel.Forward())), Vec3(30, 90, 0)), 1e-2F);
    // Angles come back within a full turn: -20 as 340 and -45 as 315.
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, -45, 10)), Vec3(340, 315, 10)), 1e-2F);
}

TEST_F(Scenes, PoolPreloadsOverFramesAndForgetsWhatWasDestroyed) {
    struct Pool : ObjectPool<Fuse> {
        Fuse& CreateInstance() override { return Stage::ActiveScene().AddChild("Fuse").Add<Fuse>(); }
    } pool;
    // Three instances at two a frame: two are made at once, the third in the next frame.
    pool.Preload(3, 2);
    EXPECT_EQ(pool.IdleCount(), 2);
    Step();
    EXPECT_EQ(pool.IdleCount(), 3);
    Stage::ActiveScene().DestroyChildren();
    // The idle instances were destroyed behind the pool's back, so Rent has to pass them over and
    // make a new one.
    EXPECT_FALSE(pool.Rent().GetNode().IsDoomed());
}

}  // namespace
}  // namespace engine
