/*
 * Pins down the order in which hooks, routines, delayed calls and events run. Witness components
 * write their hooks into a shared journal, and the tests compare it as one string, so a missing,
 * extra or misplaced call fails. Reactions let a test switch off, copy or destroy objects from
 * inside a hook. Reading the journal empties it, so each check covers what happened since the one
 * before. The expected numbers rest on the test app running 45 frames to a second.
 */
#include "platform/scene/clock.h"
#include "platform/scene/per_run.h"
#include "platform/scene/registration.h"
#include "platform/scene/roster.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

PerRun<std::string> journal;

void Note(const std::string& word) { *journal += (journal->empty() ? "" : " ") + word; }
std::string TakeJournal() { return std::exchange(*journal, {}); }

// Writes each of its hooks into the journal, and then does what the test has asked for at that hook.
class Witness : public Component {
 public:
  static inline PerRun<std::map<std::string, std::function<void(Witness&)>>> reactions;

 private:
  // The reaction is taken out of the map before it runs, so it happens once. It may destroy this
  // witness, so nothing here touches a member afterwards.
  void See(const std::string& hook) {
    const std::string entry = Owner().name + "." + hook;
    Note(entry);
    if (auto reaction = reactions->extract(entry)) reaction.mapped()(*this);
  }
  void OnCreate() override { See("create"); }
  void OnEnable() override { See("enable"); }
  void OnStart() override { See("start"); }
  void OnFrame() override { See("frame"); }
  void OnDisable() override { See("disable"); }
  void OnDestroy() override { See("destroy"); }
};

// The lower numbers put its create, start and frame hooks before those of a plain Witness,
// wherever it stands in the scene.
struct EarlyWitness : Witness {
  static constexpr HookOrder kHookOrder{.create = -1, .start = -1, .frame = -1};
};

struct Idler : Component {
  void OnPhysicsStep() override { ++steps; }
  void OnFrame() override { ++frames; }

  // Counts once at the start and then after each wait, so the count is one more than the number of
  // waits completed.
  Routine Count(float seconds) {
    for (;; co_await Seconds(seconds)) ++count;
  }
  // Waits for the same routine in two ways, awaited directly and started as a routine of its own.
  Routine Outer() {
    Note("outer");
    co_await Inner();
    co_await StartRoutine(Inner());
    co_await EndOfFrame();
    Note("done");
  }
  Routine Inner() {
    co_await NextFrame();
    Note("inner");
  }

  int steps = 0;
  int frames = 0;
  int count = 0;
};

class Hooks : public testing::Test {
 protected:
  Hooks() {
    Register<Witness>("Witness");
    Register<EarlyWitness>("EarlyWitness");
  }
  void On(const std::string& entry, std::function<void(Witness&)> reaction) {
    (*Witness::reactions)[entry] = std::move(reaction);
  }
  // Returns what was noted before the frame too, if nobody has taken it yet.
  std::string AfterFrame() {
    app.RunFrames();
    return TakeJournal();
  }
  // Runs the first frame and throws its entries away, so that a test begins after create, enable
  // and start.
  void Settle(const std::string& scene) {
    app.LoadScene(scene);
    AfterFrame();
  }
  Idler* MakeIdler() { return SceneObject::Create("idler")->Add<Idler>(); }

  TestApp app;
};

TEST_F(Hooks, RunInSceneOrderWithPriorityFirst) {
  app.LoadScene(R"(
children:
  - {name: a, Witness: , Witness#2: , children: [{name: b, Witness: {enabled: false}}]}
  - {name: off, active: false, Witness: }
  - {name: c, EarlyWitness: })");
  // The early one comes first though it is last in the scene. The disabled component on b is
  // created but not enabled, and the inactive object gets no hook yet.
  EXPECT_EQ(TakeJournal(), "c.create c.enable a.create a.create a.enable a.enable b.create");
  EXPECT_EQ(AfterFrame(), "c.start a.start a.start c.frame a.frame a.frame");

  app.Named("a").Find<Witness>()->RemoveNow();
  app.Named("off").SetActive(true);
  app.Named("b").Find<Witness>()->SetEnabled(true);
  EXPECT_EQ(TakeJournal(), "a.disable a.destroy off.create off.enable b.enable");
  // Starts and frames follow the order of the scene, although off was switched on before b. One of
  // a's two witnesses is gone, so a has one entry.
  EXPECT_EQ(AfterFrame(), "b.start off.start c.frame a.frame b.frame off.frame");
}

TEST_F(Hooks, AnObjectSwitchedOffByAnEarlierOneIsStillCreated) {
  On("a.create", [&](Witness&) { app.Named("b").SetActive(false); });
  app.LoadScene("children: [{name: a, Witness: }, {name: b, Witness: }]");
  // By the time b's turn comes it is inactive, so it is created but neither enabled nor started.
  EXPECT_EQ(TakeJournal(), "a.create a.enable b.create");
  EXPECT_EQ(AfterFrame(), "a.start a.frame");
}

TEST_F(Hooks, ACopyIsCreatedAtItsPoseInsideTheCallAndStartsAfterIt) {
  Assets::Supply("templates/t.yaml", "Witness:");
  // The pose is meant in the world: it must hold although the copy is placed under a parent that
  // is away from the origin.
  On("t.create", [](Witness& w) { EXPECT_EQ(w.Owner().Position(), Vec3(1, 2, 3)); });
  On("a.frame", [](Witness& w) {
    Scenes::Template("t")->Copy({1, 2, 3}, kNoRotation, &w.Owner());
    Note("returned");
  });
  app.LoadScene("children: [{name: a, position: 5, Witness: }]");
  // The copy is created and enabled before Copy returns, and starts later in the same frame
  // without a frame hook of its own.
  EXPECT_EQ(AfterFrame(), "a.create a.enable a.start a.frame t.create t.enable returned t.start");
}

TEST_F(Hooks, DestructionWaitsForTheEndOfTheFrameAndSparesAChildThatLeft) {
  Settle("children: [{name: a, Witness: }, {name: b, Witness: , children: [{name: c, Witness: }]}]");
  const Ref<SceneObject> b = &app.Named("b");
  const Ref<Witness> witness = b->Find<Witness>();
  On("a.frame", [&](Witness&) {
    b->Destroy();
    b->Destroy();
    b->Child("c")->SetParent(nullptr);
    EXPECT_TRUE(witness);
  });
  // The witness on b still exists during the frame but gets no frame hook. The second Destroy adds
  // nothing, and c lives on because it left b before the frame ended.
  EXPECT_EQ(AfterFrame(), "a.frame c.frame b.disable b.destroy");
  // Their slots are taken again at once.
  MakeIdler();
  // The old references must not take the newcomer in a reused slot for the object they pointed to.
  EXPECT_FALSE(b || witness);
}

TEST_F(Hooks, MayDestroyAtOnceWhatIsRunning) {
  Settle(
      "children: [{name: p, children: [{name: a, Witness: }, {name: b, Witness: }]}, {name: c, Witness: }]");
  On("a.frame", [](Witness& w) { w.Owner().DestroyNow(); });
  On("a.destroy", [](Witness& w) { w.Owner().Parent()->DestroyNow(); });
  // The parent is destroyed from within its child's own destruction. That takes b along before its
  // turn, while c outside still gets its frame.
  EXPECT_EQ(AfterFrame(), "a.frame a.disable a.destroy b.disable b.destroy c.frame");
  EXPECT_EQ(Scenes::ObjectCount(), 1);
}

TEST_F(Hooks, ASceneEndsBeforeTheNextBeginsAndAHeldLoadWaits) {
  Assets::Supply("scenes/test/Next.yaml", "children: [{name: n, Witness: }]");
  Settle("children: [{name: a, Witness: }, {name: kept}]");
  app.Named("kept").KeepAcrossLoads();
  const Ref<SceneLoad> load = Scenes::LoadInBackground("Next");
  load->held = true;
  app.RunFrames(5);
  // A held load stops at 0.9 and leaves the current scene running.
  EXPECT_EQ(load->progress, 0.9f);
  TakeJournal();
  load->held = false;
  EXPECT_EQ(AfterFrame(), "a.frame a.disable a.destroy n.create n.enable");
  EXPECT_TRUE(Scenes::FindNamed("kept"));

  // A scene that cannot be found costs one error, and the present one goes on.
  Scenes::Load("Nowhere");
  EXPECT_EQ(AfterFrame(), "n.start n.frame");
  EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST_F(Hooks, TheTimeScaleChangesTheNumberOfStepsAndStopsWaits) {
  Idler* idler = MakeIdler();
  Clock::SetScale(2.0f);
  app.RunSeconds(1.0f);
  // There are 50 physics steps to a second of game time, so a second at double speed gives 100,
  // give or take one at the edge.
  EXPECT_NEAR(idler->steps, 100, 1);

  Clock::SetScale(0.0f);
  idler->steps = 0;
  idler->StartRoutine(idler->Count(0.1f));
  idler->CallLater("call", 0.0f, [] { Note("called"); });
  app.RunSeconds(1.0f);
  // Frames are counted over both seconds, 45 each, as they go on while time stands still. The
  // count of 1 is from before the first wait, and even a call with no delay does not come due.
  EXPECT_EQ(std::tuple(idler->steps, idler->frames, idler->count, TakeJournal()), std::tuple(0, 90, 1, ""));
}

TEST_F(Hooks, RoutinesNestAndCarryNoRemainder) {
  Idler* idler = MakeIdler();
  const RoutineHandle outer = idler->StartRoutine(idler->Outer());
  // A routine runs up to its first wait inside StartRoutine, before any frame.
  EXPECT_EQ(TakeJournal(), "outer");
  EXPECT_EQ(AfterFrame(), "inner");
  EXPECT_EQ(AfterFrame(), "inner");
  EXPECT_EQ(AfterFrame(), "done");
  EXPECT_FALSE(outer.Running());

  idler->StartRoutine(idler->Count(0.03f));
  app.RunFrames(20);
  // A frame lasts about 22 ms, so a wait of 30 ms takes two. Each wait begins afresh without the
  // 14 ms left over: ten waits in 20 frames, plus the count at the start, make 11.
  EXPECT_EQ(idler->count, 11);
}

TEST_F(Hooks, DeactivationStopsRoutinesButNotDelayedCalls) {
  Idler* idler = MakeIdler();
  idler->StartRoutine(idler->Count(0.0f));
  // Disabling the component does not stop its routine, which counts in both frames. Deactivating
  // the object further down does, hence the final 3.
  idler->SetEnabled(false);
  app.RunFrames(2);
  idler->CallLater("late", 0.012f, [] { Note("second"); });
  idler->CallLater("late", 0.01f, [] { Note("first"); });
  idler->CallLater("cancelled", 0.01f, [] { Note("cancelled"); });
  idler->CallRepeatedly("again", 0.03f, 0.01f, [] { Note("again"); });
  idler->CancelCalls("cancelled");
  idler->Owner().SetActive(false);
  // Both calls fall due within one frame and run by due time, not in the order they were added.
  EXPECT_EQ(AfterFrame(), "first second");
  EXPECT_FALSE(idler->CallPending("late"));
  idler->Owner().SetActive(true);
  // By now about 44 ms have passed, which covers the due times of 30 and 40 ms, yet the call runs
  // once in the frame.
  EXPECT_EQ(AfterFrame(), "again");
  EXPECT_EQ(idler->count, 3);
  idler->RemoveNow();
  EXPECT_EQ(AfterFrame(), "");
}

TEST_F(Hooks, EventsSurviveWhateverTheirSubscribersDo) {
  auto event = std::make_unique<Event<int>>();
  Idler *a = MakeIdler(), *b = MakeIdler(), *c = MakeIdler();
  // The raise inside the handler gives "a last new", as b has left and c is destroyed. The event
  // is then deleted while the outer raise is under way. That raise still reaches "last", but not
  // "new", which joined after it began.
  event->Join(a, [&](int depth) {
    Note("a");
    if (depth > 0) return;
    event->Leave(b);
    c->Owner().DestroyNow();
    event->Join(nullptr, [](int) { Note("new"); });
    event->Raise(1);
    event = nullptr;
  });
  event->Join(b, [](int) { Note("b"); });
  event->Join(c, [](int) { Note("c"); });
  event->Join(a, [](int) { Note("last"); });
  event->Raise(0);
  EXPECT_EQ(TakeJournal(), "a a last new last");
}

TEST_F(Hooks, ARosterFindsTheEarlierOfTheNearestStrictlyInRange) {
  Roster<Idler> roster;
  std::vector<Idler*> idlers;
  for (const float x : {3.0f, 2.0f, -2.0f}) {
    // Joins before it is given its position, so the roster has to look at positions when it is
    // asked.
    roster.Join(idlers.emplace_back(MakeIdler()));
    idlers.back()->Owner().SetPosition({x, 0, 0});
  }
  // Two idlers are exactly 2 away, which is not within a range of 2. With a wider range they tie
  // and the one that joined first wins.
  EXPECT_EQ(roster.Nearest(kZero, 2.0f), nullptr);
  EXPECT_EQ(roster.Nearest(kZero, 9.0f), idlers[1]);
  idlers[1]->RemoveNow();
  EXPECT_EQ(roster.Nearest(kZero, 9.0f), idlers[2]);
  EXPECT_EQ(roster.Count(), 2);
}

TEST_F(Hooks, ReparentingKeepsTheWorldPose) {
  app.LoadScene(R"(
children:
  - {name: a, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: c, position: [0, 0, 1]}]}
  - {name: b, position: [0, 5, 0], rotation: [30, 0, 0], scale: 4})");
  SceneObject& child = app.Named("c");
  child.SetParent(&app.Named("b"));
  // The child began at 1 + 2 × 1 = 3 along x, as its parent turns its forward to the right and
  // doubles it. The new parent's turn and scale must not show in any of the three.
  EXPECT_TRUE(AlmostEqual(child.Position(), {3, 0, 0}));
  EXPECT_TRUE(AlmostEqual(child.Forward(), kRight));
  EXPECT_TRUE(AlmostEqual(child.WorldScale(), Vec3(2)));
  app.Named("b").Move(kUp);
  EXPECT_TRUE(AlmostEqual(child.Position(), {3, 1, 0}));
}

}  // namespace
}  // namespace pipkin
