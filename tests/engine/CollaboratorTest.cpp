/*
 * Builds small scenes of a till, a ledger and a lamp to check how collaborators handed over in a
 * setup struct are verified and called. A sale goes through the required ledger, through the same
 * ledger seen as a Counter, and through the optional lamp, and each leaves a number the tests
 * read. Configure has to run while the scene or template is still being built, because a missing
 * required entry refuses the whole build. The tills write their waking and destruction into a
 * shared journal, which shows whether anything of a refused build ever ran.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Collaborator.h"
#include "engine/core/Configured.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// A narrow interface that is not an engine object of its own.
class Counter {
public:
    virtual ~Counter() = default;
    virtual void Count(int n) = 0;
};

// Being both a component and a Counter, one ledger can fill both required places of a till. Both
// kinds of call add to the same total, so a sale of 5 leaves 5 + 1 = 6.
class Ledger : public Component, public Counter {
public:
    void Count(int n) override { total += n; }
    int Total() const { return total; }
    int total = 0;
};

class Lamp : public Component {
public:
    void Light() { ++lit; }
    // Differs from the till's fallback of -1, so a test can tell an answer from a lamp that is
    // gone.
    int Brightness() const { return 7; }
    int lit = 0;
};

// Pays into its ledger and, where the scene has one, lights a lamp.
class Till : public Component {
public:
    struct Setup {
        Required<Ledger> ledger;
        // The nested struct makes the check for missing collaborators look below the top level of
        // a setup.
        struct Extras {
            Required<Counter> tally;
            Optional<Lamp> lamp;
        } extras;
    };
    explicit Till(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Configure(Setup setup) { setup_.Give(*this, std::move(setup)); }
    // The ledger and the tally are dereferenced directly, so both must be alive here; the lamp's
    // call is relayed and skipped when there is no lamp.
    void Sell(int price) {
        setup_->ledger->Count(price);
        setup_->extras.tally->Count(1);
        setup_->extras.lamp.Relay(&Lamp::Light);
    }
    int Brightness() const { return setup_->extras.lamp.RelayOr(-1, &Lamp::Brightness); }
    const Setup& Wiring() const { return *setup_; }

protected:
    void Awake() override { journal_->push_back(GetSceneObject().Name() + ".Awake"); }
    void OnDestroy() override { journal_->push_back(GetSceneObject().Name() + ".OnDestroy"); }

private:
    std::shared_ptr<Journal> journal_;
    Configured<Setup> setup_;
};

class CollaboratorTest : public testsupport::EngineFixture {
protected:
    // The scene is unloaded while the fixture's own members still exist, so tills being destroyed
    // can write to the journal.
    ~CollaboratorTest() override { engine.UnloadScenes(); }
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(CollaboratorTest, AWiredSceneWakesAndCallsThroughItsCollaborators) {
    Ledger* ledger = nullptr;
    Lamp* lamp = nullptr;
    Till* till = nullptr;
    engine.Scenes().Register("Shop", [&](Scene& scene) {
        ledger = scene.CreateObject("Ledger")->AddComponent<Ledger>();
        lamp = scene.CreateObject("Lamp")->AddComponent<Lamp>();
        till = scene.CreateObject("Till")->AddComponent<Till>(journal);
        // The same ledger goes in twice, once by its class and once by its interface.
        till->Configure({.ledger = ledger, .extras = {.tally = ledger, .lamp = lamp}});
    });
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Shop"));
    till->Sell(5);
    EXPECT_EQ(ledger->Total(), 6) << "5 through the manager, 1 through the narrow interface";
    EXPECT_EQ(lamp->lit, 1);
    EXPECT_EQ(till->Brightness(), 7);
    // A single entry shows that the till woke once and that nothing has destroyed it yet.
    EXPECT_EQ(*journal, Journal{"Till.Awake"});
}

TEST_F(CollaboratorTest, ASceneMissingARequiredCollaboratorIsNotBuiltAndNamesBoth) {
    LogCapture log;
    engine.Scenes().Register("Shop", [&](Scene& scene) {
        Ledger* ledger = scene.CreateObject("Ledger")->AddComponent<Ledger>();
        // Two tills with different gaps show that the build collects its faults instead of
        // stopping at the first. The empty lamp is no fault, as it is optional.
        scene.CreateObject("Till")->AddComponent<Till>(journal)->Configure({.ledger = {}, .extras = {.tally = ledger, .lamp = {}}});
        scene.CreateObject("Kiosk")->AddComponent<Till>(journal)->Configure({.ledger = ledger, .extras = {}});
    });
    EXPECT_FALSE(engine.Scenes().LoadSceneNow("Shop"));
    EXPECT_TRUE(log.Contains("Scene 'Shop' is not built: Till is missing its required Ledger; "
                             "Kiosk is missing its required Counter"))
        << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(journal->empty()) << "nothing of a refused build wakes, so nothing half-wired runs";
    // Running frames after the refusal checks that no half-built object turns up or wakes late.
    Frames(2);
    EXPECT_EQ(engine.Scenes().ActiveScene().ObjectCount(), 0u);
    EXPECT_EQ(engine.Scenes().ActiveScene().BuildFaults().size(), 2u);
}

TEST_F(CollaboratorTest, ARefusedTemplateLeavesTheRestOfTheSceneRunning) {
    LogCapture log;
    SceneObject* counter = scene().CreateObject("Counter");
    Ledger* ledger = counter->AddComponent<Ledger>();
    SceneObject* made = scene().Instantiate([&](Scene& s) {
        SceneObject* root = s.CreateObject("Stall");
        s.CreateObject("Till", &root->GetTransform())->AddComponent<Till>(journal)->Configure({.ledger = ledger, .extras = {}});
        counter->AddComponent<Till>(journal);  // joins an older object inside the refused build
        return root;
    });
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(log.Contains("Scene 'Test' is not built: Till is missing its required Counter"));
    Frames(1);
    EXPECT_EQ(scene().Find("Stall", true), nullptr);
    // The refusal also takes back the till added to the older object, while the ledger that object
    // had before the build stays.
    EXPECT_EQ(counter->GetComponent<Till>(), nullptr);
    EXPECT_EQ(counter->GetComponent<Ledger>(), ledger);
    EXPECT_TRUE(journal->empty());
}

TEST_F(CollaboratorTest, ADestroyedCollaboratorReadsAsEmptyAndOptionalCallsAreSkipped) {
    Ledger* ledger = scene().CreateObject("Ledger")->AddComponent<Ledger>();
    Lamp* lamp = scene().CreateObject("Lamp")->AddComponent<Lamp>();
    Till* till = nullptr;
    {
        // The scope keeps the build open across both calls, so the till is not judged before
        // Configure has given it its collaborators.
        Scene::BuildScope build(scene());
        till = scene().CreateObject("Till")->AddComponent<Till>(journal);
        till->Configure({.ledger = ledger, .extras = {.tally = ledger, .lamp = lamp}});
    }
    DestroyImmediate(&lamp->GetSceneObject());
    // The ledger is still alive, so the sale goes through and only the lamp's part is skipped.
    till->Sell(2);
    EXPECT_EQ(till->Brightness(), -1) << "an optional collaborator gone: the fallback";
    DestroyImmediate(&ledger->GetSceneObject());
    EXPECT_FALSE(till->Wiring().ledger);
    EXPECT_FALSE(till->Wiring().extras.tally) << "an interface of a destroyed component is empty too";
}

TEST(TypeNameTest, NamesTheClassWithoutItsNamespaceEvenWhenOnlyDeclared) {
    EXPECT_EQ(TypeName<Ledger>(), "Ledger");
    EXPECT_EQ(TypeName<engine::Scene>(), "Scene");
    // The class is only declared, inside the template argument, so the name must be found without
    // needing its size or members.
    EXPECT_EQ(TypeName<class NotDefinedAnywhere>(), "NotDefinedAnywhere");
}

}  // namespace
