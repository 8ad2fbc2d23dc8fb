/*
 * Checks when the engine calls component hooks and when changes to the scene take effect.
 * Recorders append their hooks to one shared journal; a test makes objects, runs frames, and
 * compares the journal with the exact expected sequence. Actor makes a change from inside an
 * Update, which the MidUpdate table uses for targets before and after it in the frame. Awake and
 * OnEnable already run during AddComponent on an active object, so tests clear the journal after
 * setup when only later hooks matter.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Records every hook as "<label>.<hook>". The journal is shared because the engine outlives the
// test body and still calls OnDisable and OnDestroy when it shuts down.
class Recorder : public Component {
public:
    Recorder(std::shared_ptr<Journal> journal, std::string label) : journal_(std::move(journal)), label_(std::move(label)) {}
    int configured = 0;
    // Stays -1 if Awake never ran, which differs from an Awake that saw the default 0.
    int seenConfigInAwake = -1;

protected:
    void Awake() override {
        seenConfigInAwake = configured;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

// A recorder that runs `act` once, during its next Update, after noting the Update.
class Actor : public Recorder {
public:
    using Recorder::Recorder;
    std::function<void()> act;

protected:
    void Update() override {
        Recorder::Update();
        // The closure is moved to a local, so it stays alive while it runs whatever happens to
        // this component. A moved-from std::function may still hold something, hence the explicit
        // reset, done before the call so that run could set a new act.
        if (auto run = std::move(act)) {
            act = nullptr;
            run();
        }
    }
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class Lifecycle : public testsupport::EngineFixture {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Journal& j = *journal;
};

}  // namespace

// Awake and OnEnable are noted before AddComponent returns, while Start waits for the first frame.
// After Destroy the object still gets Update and LateUpdate in the next frame, then OnDisable
// before OnDestroy, and no second Start.
TEST_F(Lifecycle, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
    SceneObject* o = scene().CreateObject("A");
    o->AddComponent<Recorder>(journal, "A");
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    Frames(1);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
    j.clear();
    Destroy(o);
    EXPECT_TRUE(j.empty()) << "Destroy waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(j, (Journal{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

// Hiding a parent changes the child's state in the hierarchy, not its own flag, which is why
// showing the parent is enough to bring the child back. Showing it again wakes nothing anew:
// OnEnable comes without Awake.
TEST_F(Lifecycle, DeactivatingAParentHidesChildrenAndReactivatingShowsThemAgain) {
    SceneObject* parent = scene().CreateObject("P");
    SceneObject* child = scene().CreateObject("C", &parent->GetTransform());
    child->AddComponent<Recorder>(journal, "C");
    j.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"C.OnDisable", "C.OnEnable"}));
}

// Awake is held back, not lost: two frames on a hidden object note nothing, then SetActive runs
// Awake and OnEnable at once, without a frame in between.
TEST_F(Lifecycle, ComponentsOnInactiveObjectsWakeOnlyWhenFirstShown) {
    SceneObject* o = scene().CreateObject("A");
    o->SetActive(false);
    o->AddComponent<Recorder>(journal, "A");
    Frames(2);
    EXPECT_TRUE(j.empty());
    o->SetActive(true);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
}

TEST_F(Lifecycle, BuildScopeLetsTemplatesConfigureComponentsBeforeAwake) {
    Recorder* recorder = nullptr;
    Template t = [&](Scene& s) {
        SceneObject* root = s.CreateObject("T");
        recorder = root->AddComponent<Recorder>(journal, "T");
        // A plain AddComponent would have run Awake by now; within Instantiate it is held back, so
        // this value is in place first.
        recorder->configured = 7;
        return root;
    };
    SceneObject* made = scene().Instantiate(t, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(recorder->seenConfigInAwake, 7);
    EXPECT_EQ(made->GetTransform().Position(), glm::vec3(1, 2, 3));
}

TEST_F(Lifecycle, RefReadsEmptyOnceItsTargetIsDestroyed) {
    SceneObject* o = scene().CreateObject("A");
    Ref<Counter> counter = o->AddComponent<Counter>();
    Ref<SceneObject> object = o;
    Destroy(o);
    EXPECT_TRUE(counter) << "still alive until the end of the frame";
    Frames(1);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(object);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyImmediateTakesEffectAtOnceAndTakesTheChildren) {
    SceneObject* parent = scene().CreateObject("P");
    Ref<SceneObject> child = scene().CreateObject("C", &parent->GetTransform());
    // No frame runs after this call, so the checks below show its direct effect; only the parent
    // is named, and the child goes with it.
    scene().DestroyImmediate(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(scene().Find("C"), nullptr);
}

TEST_F(Lifecycle, AThrowingHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    LogCapture log;
    scene().CreateObject("Broken")->AddComponent<Thrower>();
    Counter* counter = scene().CreateObject("Fine")->AddComponent<Counter>();
    Frames(2);
    // Broken comes first in the update order, so Fine's two updates show that a throw does not cut
    // the pass short; two log entries show that the thrower is called again in the next frame.
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(log.Count("Exception in Broken.Update: boom"), 2);
}

TEST_F(Lifecycle, LookupsFindActiveObjectsByNameTagAndType) {
    SceneObject* a = scene().CreateObject("Block");
    a->SetTag("LevelBlock");
    a->AddComponent<Counter>();
    SceneObject* b = scene().CreateObject("Hidden");
    b->SetTag("LevelBlock");
    b->SetActive(false);
    EXPECT_EQ(scene().Find("Block"), a);
    EXPECT_EQ(scene().Find("Hidden"), nullptr);
    EXPECT_EQ(scene().Find("Hidden", true), b);
    EXPECT_EQ(scene().FindObjectsWithTag("LevelBlock").size(), 1u);
    EXPECT_NE(FindObjectOfType<Counter>(), nullptr);
}

TEST_F(Lifecycle, SceneLoadsReplaceObjectsExceptThoseKeptAcrossLoads) {
    engine.Scenes().Register("Next", [&](Scene& s) { s.CreateObject("Fresh")->AddComponent<Recorder>(journal, "Fresh"); });
    SceneObject* kept = scene().CreateObject("Kept");
    DontDestroyOnLoad(kept);
    Ref<SceneObject> dropped = scene().CreateObject("Dropped");
    // Only requests the switch: the old objects live until the frame runs. Fresh then has Awake
    // and OnEnable but no Start, so it is built too late in that frame to start in it.
    engine.Scenes().LoadScene("Next");
    EXPECT_TRUE(dropped);
    Frames(1);
    EXPECT_FALSE(dropped);
    EXPECT_NE(FindObject("Kept"), nullptr);
    EXPECT_NE(FindObject("Fresh"), nullptr);
    EXPECT_EQ(j, (Journal{"Fresh.Awake", "Fresh.OnEnable"}));
}

TEST_F(Lifecycle, AsyncLoadReportsProgressThenSwitches) {
    engine.Scenes().Register("Next", [](Scene& s) { s.CreateObject("Fresh"); });
    bool completed = false;
    // The 4 spreads the load over four frames: two give 2/4 = 0.5 and the fourth finishes it.
    // Setting completed after the call is in time because the load needs frames to end.
    auto load = engine.Scenes().LoadSceneAsync("Next", 4);
    load->completed = [&] { completed = true; };
    Frames(2);
    EXPECT_FLOAT_EQ(load->Progress(), 0.5f);
    EXPECT_FALSE(load->IsDone());
    Frames(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Next");
}

TEST_F(Lifecycle, UnknownSceneIsLoggedAndTheCurrentOneStays) {
    LogCapture log;
    engine.Scenes().LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Test");
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(Lifecycle, DisabledComponentsSkipUpdateButKeepTheirObjectActive) {
    Counter* c = scene().CreateObject("A")->AddComponent<Counter>();
    Frames(1);
    c->SetEnabled(false);
    Frames(3);
    c->SetEnabled(true);
    Frames(1);
    // One update before, none in the three disabled frames, one after: 1 + 0 + 1.
    EXPECT_EQ(c->updates, 2);
}

namespace {

Journal UpdatesOnly(const Journal& journal) {
    Journal updates;
    for (const std::string& line : journal) {
        // The dot matters: without it, LateUpdate would match as well.
        if (line.ends_with(".Update")) updates.push_back(line);
    }
    return updates;
}

}  // namespace

TEST_F(Lifecycle, UpdatesFollowCreationOrderWhateverOrderComponentsBecameReady) {
    auto* a = scene().CreateObject("A")->AddComponent<Recorder>(journal, "A");
    auto* b = scene().CreateObject("B")->AddComponent<Recorder>(journal, "B");
    scene().CreateObject("C")->AddComponent<Recorder>(journal, "C");
    Frames(1);
    a->SetEnabled(false);
    b->SetEnabled(false);
    Frames(1);
    b->SetEnabled(true);
    a->SetEnabled(true);
    a->GetSceneObject().AddComponent<Recorder>(journal, "A2");  // starts a frame later than the others
    Frames(1);
    j.clear();
    Frames(1);
    // A2 was added last but updates right after A, so the order goes by object first and then by
    // component within the object.
    EXPECT_EQ(UpdatesOnly(j), (Journal{"A.Update", "A2.Update", "B.Update", "C.Update"}));
}

TEST_F(Lifecycle, AnObjectKeptAcrossLoadsKeepsUpdatingUntilDisabled) {
    engine.Scenes().Register("Next", [](Scene&) {});
    SceneObject* kept = scene().CreateObject("Kept");
    auto* counter = kept->AddComponent<Counter>();
    Frames(1);
    DontDestroyOnLoad(kept);
    engine.Scenes().LoadScene("Next");
    Frames(3);
    // One frame before the load and three after the request: the switch costs the kept object no
    // update.
    EXPECT_EQ(counter->updates, 4);
    counter->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(counter->updates, 4);
    counter->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(counter->updates, 5);
}

// What one component does during its Update to another, placed before or after it in the frame's
// order, and the frame's journal that follows ("D" acts, "T" is acted on).
struct MidUpdateCase {
    // Also the suffix of the generated test name, so GoogleTest needs it unique and made of
    // letters, digits or underscores.
    const char* name;
    // True puts the target ahead of the driver, so its Update turn is already over when the change
    // comes.
    bool targetFirst;
    bool targetDisabledBefore;
    std::function<void(Scene&, Recorder& target, const std::shared_ptr<Journal>&)> act;
    Journal frame;
};

class MidUpdate : public Lifecycle, public ::testing::WithParamInterface<MidUpdateCase> {};

// Runs one table row. A first frame gets Start out of the way for both recorders, the journal is
// cleared after any initial disabling, and the driver's act then fires in its next Update.
TEST_P(MidUpdate, ChangesTakeEffectAsTheFrameOrderSays) {
    const MidUpdateCase& c = GetParam();
    SceneObject* parent = nullptr;
    Recorder* target = nullptr;
    Actor* driver = nullptr;
    auto makeTarget = [&] {
        parent = scene().CreateObject("P");
        // Placed under P so that a case can hide it through its parent.
        target = scene().CreateObject("T", &parent->GetTransform())->AddComponent<Recorder>(journal, "T");
    };
    if (c.targetFirst) makeTarget();
    driver = scene().CreateObject("D")->AddComponent<Actor>(journal, "D");
    if (!c.targetFirst) makeTarget();
    Frames(1);
    if (c.targetDisabledBefore) target->SetEnabled(false);
    j.clear();
    driver->act = [&] { c.act(scene(), *target, journal); };
    Frames(1);
    EXPECT_EQ(j, c.frame);
}

// A target enabled while its turn is still ahead gets Update in the same frame; one whose turn has
// passed gets only LateUpdate, since that is a separate later pass. Disabling and immediate
// destruction act at once and remove the rest of the target's updates in the frame, though an
// Update already noted stays. Destroy through the scene lets the target finish both passes and
// tears it down after the last LateUpdate.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, MidUpdate,
    ::testing::Values(MidUpdateCase{"EnableLater",
                                    false,
                                    true,
                                    [](Scene&, Recorder& target, auto&) { target.SetEnabled(true); },
                                    {"D.Update", "T.OnEnable", "T.Update", "D.LateUpdate", "T.LateUpdate"}},
                      MidUpdateCase{"EnableEarlier",
                                    true,
                                    true,
                                    [](Scene&, Recorder& target, auto&) { target.SetEnabled(true); },
                                    {"D.Update", "T.OnEnable", "T.LateUpdate", "D.LateUpdate"}},
                      MidUpdateCase{"DisableLater",
                                    false,
                                    false,
                                    [](Scene&, Recorder& target, auto&) { target.SetEnabled(false); },
                                    {"D.Update", "T.OnDisable", "D.LateUpdate"}},
                      MidUpdateCase{"DisableEarlier",
                                    true,
                                    false,
                                    [](Scene&, Recorder& target, auto&) { target.SetEnabled(false); },
                                    {"T.Update", "D.Update", "T.OnDisable", "D.LateUpdate"}},
                      MidUpdateCase{"HideLaterParent",
                                    false,
                                    false,
                                    [](Scene&, Recorder& target, auto&) {
                                        target.GetTransform().Parent()->GetSceneObject().SetActive(false);
                                    },
                                    {"D.Update", "T.OnDisable", "D.LateUpdate"}},
                      MidUpdateCase{"DestroyLaterAtEndOfFrame",
                                    false,
                                    false,
                                    [](Scene& s, Recorder& target, auto&) { s.Destroy(&target.GetSceneObject()); },
                                    {"D.Update", "T.Update", "D.LateUpdate", "T.LateUpdate", "T.OnDisable", "T.OnDestroy"}},
                      MidUpdateCase{"DestroyLaterAtOnce",
                                    false,
                                    false,
                                    [](Scene& s, Recorder& target, auto&) { s.DestroyImmediate(&target.GetSceneObject()); },
                                    {"D.Update", "T.OnDisable", "T.OnDestroy", "D.LateUpdate"}},
                      MidUpdateCase{"DestroyEarlierComponentAtOnce",
                                    true,
                                    false,
                                    [](Scene& s, Recorder& target, auto&) { s.DestroyImmediate(&target); },
                                    {"T.Update", "D.Update", "T.OnDisable", "T.OnDestroy", "D.LateUpdate"}},
                      MidUpdateCase{"AddToLaterObject",
                                    false,
                                    false,
                                    [](Scene&, Recorder& target, const std::shared_ptr<Journal>& journal) {
                                        // N wakes inside AddComponent but gets no Start, Update or
                                        // LateUpdate in this frame, although T on the same object
                                        // still has its turn.
                                        target.GetSceneObject().AddComponent<Recorder>(journal, "N");
                                    },
                                    {"D.Update", "N.Awake", "N.OnEnable", "T.Update", "D.LateUpdate", "T.LateUpdate"}}),
    [](const ::testing::TestParamInfo<MidUpdateCase>& param) { return std::string(param.param.name); });
