/*
 * Checks that one component per type holds the static Instance role and that later copies stay
 * passive. Board notes its hooks in a shared journal, so the tests can show that a duplicate gets
 * OnDuplicate and no other hook. Other tests reach the holder through Relay and RelayOr, free the
 * role by destroying the holder, and pass a Setup to Configure, which takes the first one given
 * inside a build scope.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Configured.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SingleInstance.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

class Board : public SingleInstance<Board> {
public:
    struct Setup {
        int rows = 0;  // how many rows the board shows
    };
    Board(std::shared_ptr<Journal> journal, std::string label) : journal_(std::move(journal)), label_(std::move(label)) {}
    void Configure(Setup setup) { setup_.Give(*this, std::move(setup)); }
    // Reads the default of 0 while no setup has been taken.
    int Rows() const { return setup_->rows; }
    void AddRows(int more) { added += more; }
    int added = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnDuplicate() override { Note("OnDuplicate"); }

private:
    void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
    std::shared_ptr<Journal> journal_;
    std::string label_;
    Configured<Setup> setup_;
};

// A copy kept across scenes removes a later one instead of leaving it inert.
class Keeper : public SingleInstance<Keeper> {
protected:
    // This can run while AddComponent is still waking the copy, so the pointer that call returns
    // must not be used afterwards.
    void OnDuplicate() override { DestroyImmediate(&GetSceneObject()); }
};

class SingleInstanceTest : public testsupport::EngineFixture {
protected:
    // Instance is static and outlives a test: a board still holding it would make the next test's
    // first board a duplicate. This body runs before the journal member and the base's engine are
    // destroyed.
    ~SingleInstanceTest() override { engine.UnloadScenes(); }
    Board* MakeBoard(const std::string& label) { return scene().CreateObject(label)->AddComponent<Board>(journal, label); }
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Journal& j = *journal;
};

TEST_F(SingleInstanceTest, TheFirstCopyHoldsTheRoleAndASecondStaysInertInEveryHook) {
    Board* first = MakeBoard("A");
    Board* second = MakeBoard("B");
    Frames(2);
    // Toggling and destroying an ordinary board would note OnDisable, OnEnable and OnDestroy; the
    // loop below lets none of them through for B.
    second->GetSceneObject().SetActive(false);
    second->GetSceneObject().SetActive(true);
    DestroyImmediate(&second->GetSceneObject());
    EXPECT_EQ(Board::Instance.Get(), first);
    EXPECT_TRUE(first->IsInstance());
    for (const std::string& line : j) EXPECT_TRUE(line == "B.OnDuplicate" || line.rfind("A.", 0) == 0) << line;
    EXPECT_EQ(std::count(j.begin(), j.end(), "B.OnDuplicate"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.Update"), 2);
}

TEST_F(SingleInstanceTest, TheRoleIsFreeOnceItsHolderIsDestroyedAndReadsLikeAPointer) {
    Board* first = MakeBoard("A");
    Board* viaCall = Board::Instance();
    Board* viaConversion = Board::Instance;
    EXPECT_EQ(viaCall, first);
    EXPECT_EQ(viaConversion, first);
    EXPECT_EQ(&*Board::Instance, first);
    Destroy(&first->GetSceneObject());
    Frames(1);
    EXPECT_EQ(Board::Instance, nullptr);
    Board* next = MakeBoard("C");
    EXPECT_TRUE(next->IsInstance());
    // OnEnable as the last entry shows that C woke as the holder, not as a duplicate; Start needs
    // a frame.
    EXPECT_EQ(j.back(), "C.OnEnable");
}

TEST_F(SingleInstanceTest, RelaysReachTheHolderAndAreSkippedWithoutOne) {
    // Dropped, not kept for later: the board made below ends with 3 + 4 = 7.
    Relay(&Board::AddRows, 3);
    EXPECT_EQ(Relay(&Board::Rows), 0);
    EXPECT_EQ(RelayOr(-1, &Board::Rows), -1) << "no board: the fallback";
    Board* board = MakeBoard("A");
    Relay(&Board::AddRows, 3);
    Relay(&Board::AddRows, 4);
    EXPECT_EQ(board->added, 7);
    EXPECT_EQ(RelayOr(-1, &Board::Rows), 0) << "a board: its own answer";
}

TEST_F(SingleInstanceTest, ADuplicateMayRemoveItself) {
    Keeper* kept = scene().CreateObject("Kept")->AddComponent<Keeper>();
    scene().CreateObject("Late")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance.Get(), kept);
    EXPECT_EQ(FindObject("Late"), nullptr);
}

TEST_F(SingleInstanceTest, SetupIsTakenOnceInsideTheBuildScopeOnly) {
    LogCapture log;
    Board* board = nullptr;
    {
        Scene::BuildScope scope(scene());
        board = MakeBoard("A");
        board->Configure({.rows = 4});
        board->Configure({.rows = 9});
    }
    board->Configure({.rows = 12});
    Board* late = MakeBoard("L");
    late->Configure({.rows = 5});
    // 4 came first, 9 second and 12 after the scope had closed, so 4 stays; L was made with no
    // scope open and keeps the default 0.
    EXPECT_EQ(board->Rows(), 4);
    EXPECT_EQ(late->Rows(), 0);
    EXPECT_TRUE(log.Contains("A: Configure called twice; the first setup stays"));
    EXPECT_TRUE(log.Contains("L: Configure called outside the scene's build scope; ignored"));
}

}  // namespace
