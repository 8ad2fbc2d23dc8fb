/*
 * Owns a scene's objects and takes them through building, hook calls and destruction. While a
 * build is open, new components are only noted; when the outermost build ends they are woken
 * together, or the whole build is discarded if a fault was recorded. Destruction has two steps:
 * hooks run and targets are marked dead at once, but memory is held until FlushDestroyed. That
 * order matters because the hook lists and the owner list hold plain pointers, which must be
 * dropped before the objects behind them are freed.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Hooks may destroy further objects while a batch is destroyed; this bounds the rounds.
constexpr int kMaxDestroyRounds = 64;

// Parents come before their children, so DestroyTree runs an object's destroy hooks before those
// of its descendants, and MoveRootTo numbers a parent lower than its children.
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetSceneObject(), out);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // From here on ListHooks does nothing, so a hook that runs during the teardown cannot put a
    // component back into the cleared lists.
    tearingDown_ = true;
    updates_.Clear();
    lateUpdates_.Clear();
    fixedUpdates_.Clear();
    // RootObjects returns a separate list, so hooks that add objects do not disturb this loop. A
    // root already destroyed by an earlier hook is skipped inside DestroyTree.
    for (SceneObject* root : RootObjects()) DestroyTree(*root);
    objects_.clear();
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
    // A child is made in its parent's scene, whichever scene was asked, so that scene owns the
    // entire tree.
    if (parent && &parent->GetSceneObject().GetScene() != this) {
        return parent->GetSceneObject().GetScene().CreateObject(std::move(name), parent);
    }
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject* object = objects_.back().get();
    object->order_ = nextObjectOrder_++;
    if (parent) object->GetTransform().SetParent(parent, false);
    return object;
}

SceneObject* Scene::Instantiate(const Template& objectTemplate, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    SceneObject* root = nullptr;
    {
        // The inner block ends the scope before the liveness check below: only then has an
        // outermost build woken its components or thrown its objects away. In a nested build that
        // decision is still open, so the root is returned alive and may be discarded later.
        BuildScope scope(*this);
        root = objectTemplate ? objectTemplate(*this) : nullptr;
        if (!root) return nullptr;
        if (parent) root->GetTransform().SetParent(parent, false);
        // The pose is set while the build is still open, so the components' Awake already sees it.
        root->GetTransform().SetPosition(position);
        root->GetTransform().SetRotation(rotation);
    }
    return root->IsAlive() ? root : nullptr;  // a refused build leaves nothing to hand back
}

SceneObject* Scene::Instantiate(const Template& objectTemplate, Transform* parent) {
    SceneObject* root = nullptr;
    {
        BuildScope scope(*this);
        root = objectTemplate ? objectTemplate(*this) : nullptr;
        if (root && parent) root->GetTransform().SetParent(parent, false);
    }
    return root && root->IsAlive() ? root : nullptr;
}

void Scene::BeginBuild() {
    // Only the outermost build notes the first order number; nested ones share it, and so they
    // succeed or are discarded with it.
    if (buildDepth_++ == 0) buildFirstOrder_ = nextObjectOrder_;
}

// During a build the fault is only stored, and the template runs on; EndBuild then discards
// everything and logs all faults in one line. Outside a build there is nothing to discard, so the
// fault is just logged.
void Scene::RefuseBuild(std::string fault) {
    if (!IsBuilding()) {
        Log::Errorf("Scene '{}': {}", name_, fault);
        return;
    }
    openFaults_.push_back(std::move(fault));
}

void Scene::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Component>> deferred;
    // The list is emptied before anything wakes, since a woken component may open a build of its
    // own, which fills and ends with the same member.
    deferred.swap(deferredAwake_);
    if (!openFaults_.empty()) {
        DiscardRefusedBuild(std::move(deferred));
        return;
    }
    for (const Ref<Component>& c : deferred) {
        if (Component* component = c.Get()) Lifecycle::Activate(*component);
    }
}

void Scene::DiscardRefusedBuild(std::vector<Ref<Component>> unwoken) {
    std::string faults;
    for (std::string& fault : openFaults_) {
        // The text is copied into the joined line before the next statement moves it away.
        faults += (faults.empty() ? "" : "; ") + fault;
        buildFaults_.push_back(std::move(fault));
    }
    openFaults_.clear();
    Log::Errorf("Scene '{}' is not built: {}", name_, faults);
    // The build's own roots go whole; what it added to older objects goes piece by piece.
    std::vector<SceneObject*> made;
    // With a first order of 10, object 11 under object 4 is listed, but object 12 under 11 is not,
    // as it goes with its parent. The pointers are gathered first because destroy hooks may add
    // objects and so move the storage of objects_.
    for (const auto& object : objects_) {
        if (object->order_ < buildFirstOrder_ || object->destroyed_) continue;
        Transform* parent = object->GetTransform().Parent();
        if (!parent || parent->GetSceneObject().order_ < buildFirstOrder_) made.push_back(object.get());
    }
    for (SceneObject* root : made) DestroyImmediate(root);
    // What is left here are components added to older objects; those of the trees just destroyed
    // are passed over.
    for (const Ref<Component>& c : unwoken) {
        if (Component* component = c.Get()) DestroyImmediate(component);
    }
}

void Scene::OnComponentAttached(Component& component) {
    if (IsBuilding()) {
        deferredAwake_.emplace_back(&component);
    } else {
        Lifecycle::Activate(component);
    }
}

void Scene::QueueStart(Component& component) { pendingStarts_.emplace_back(&component); }

void Scene::Destroy(SceneObject* object) {
    if (!object || object->destroyed_ || object->destroyPending_) return;
    // The flag makes repeated requests queue the object once. It stays alive, and can still be
    // found, until FlushDestroyed.
    object->destroyPending_ = true;
    pendingObjectDestroys_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_ || component->destroyPending_) return;
    component->destroyPending_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

void Scene::DestroyImmediate(SceneObject* object) {
    if (object) DestroyTree(*object);
}

void Scene::DestroyImmediate(Component* component) {
    if (!component || component->destroyed_) return;
    Lifecycle::DestroyComponent(*component);
    // The owner's own scene frees it, so that scene compacts its components.
    Scene& home = component->GetScene();
    // An owner that loses several components is listed several times, which is harmless: the later
    // passes find nothing to erase.
    home.ownersOfDestroyed_.push_back(&component->GetSceneObject());
    home.needsCompaction_ = true;
}

void Scene::DestroyTree(SceneObject& root) {
    if (root.destroyed_) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole tree is flagged before any hook runs, so a hook that destroys an object of the
    // same tree returns at once, and searches no longer find these objects.
    for (SceneObject* object : subtree) object->destroyed_ = true;
    for (SceneObject* object : subtree) {
        // The index and the size are read anew each time because a hook may add a component, which
        // can move the vector; the added one is then destroyed too.
        for (size_t i = 0; i < object->components_.size(); ++i) Lifecycle::DestroyComponent(*object->components_[i]);
    }
    if (Transform* parent = root.GetTransform().Parent()) parent->DetachChild(&root.GetTransform());
    root.GetTransform().parent_ = nullptr;
    // Refs to these objects keep working until here, so destroy hooks can still reach them.
    for (SceneObject* object : subtree) object->MarkDestroyed();
    objectsDestroyed_ = true;
    needsCompaction_ = true;
}

void Scene::FlushDestroyed() {
    // Requests made by hooks land in the swapped-out, now empty lists and are taken in the next
    // round. Those left after the last round stay queued for the next flush.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (pendingObjectDestroys_.empty() && pendingComponentDestroys_.empty()) break;
        std::vector<Ref<Component>> components;
        components.swap(pendingComponentDestroys_);
        for (const Ref<Component>& c : components) DestroyImmediate(c.Get());
        std::vector<Ref<SceneObject>> objects;
        objects.swap(pendingObjectDestroys_);
        for (const Ref<SceneObject>& o : objects) DestroyImmediate(o.Get());
    }
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // The lists' stale entries may point at the components about to be freed.
    updates_.Compact();
    lateUpdates_.Compact();
    fixedUpdates_.Compact();
    // Only the objects that lost a component are looked at; a destroyed object goes whole. An object
    // listed here is still in memory: objects are freed only below.
    for (SceneObject* object : ownersOfDestroyed_) {
        if (!object->destroyed_) std::erase_if(object->components_, [](const auto& c) { return c->destroyed_; });
    }
    ownersOfDestroyed_.clear();
    // Losing single components does not set this flag, so the scan over all objects is made only
    // after a tree was destroyed.
    if (!objectsDestroyed_) return;
    objectsDestroyed_ = false;
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

void Scene::RunPendingStarts() {
    // Start may add components whose Start must also run before their first Update.
    for (int round = 0; round < kMaxDestroyRounds && !pendingStarts_.empty(); ++round) {
        // Components queued by a Start go into the emptied list and get their turn in the next
        // round; one destroyed before its turn reads as an empty Ref and is skipped.
        std::vector<Ref<Component>> starting;
        starting.swap(pendingStarts_);
        for (const Ref<Component>& c : starting) {
            if (Component* component = c.Get()) Lifecycle::CallStart(*component);
        }
    }
}

// Only started, enabled components of active objects are listed, so the walks touch nothing else.
// Components made during a walk are not started yet; their first call comes after their Start.
void Scene::RunUpdate() {
    updates_.Walk([](Component& c) { Lifecycle::CallUpdate(c); });
}
void Scene::RunLateUpdate() {
    lateUpdates_.Walk([](Component& c) { Lifecycle::CallLateUpdate(c); });
}
void Scene::RunFixedUpdate() {
    fixedUpdates_.Walk([](Component& c) { Lifecycle::CallFixedUpdate(c); });
}

// The mask is the complete wanted state, not a change to it: a component leaves each list whose
// bit is missing, so 0 takes it out of all three.
void Scene::ListHooks(Component& c, uint8_t hooks) {
    if (tearingDown_) return;
    for (HookList* list : {&updates_, &lateUpdates_, &fixedUpdates_}) {
        if (hooks & list->Hook()) {
            list->Join(c);
        } else {
            list->Leave(c);
        }
    }
}

bool Scene::IsLive(const SceneObject& object, bool includeInactive) {
    return !object.destroyed_ && (includeInactive || object.activeInHierarchy_);
}

// The list is scanned from the front, so among objects of the same name the one listed first wins.
SceneObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& object : objects_) {
        if (IsLive(*object, includeInactive) && object->Name() == name) return object.get();
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (IsLive(*object, false) && object->CompareTag(tag)) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& object : objects_) {
        if (IsLive(*object, false) && object->CompareTag(tag)) found.push_back(object.get());
    }
    return found;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (!object->destroyed_ && !object->GetTransform().Parent()) roots.push_back(object.get());
    }
    return roots;
}

size_t Scene::ObjectCount() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed_; }));
}

void Scene::MoveRootTo(SceneObject* root, Scene& target) {
    if (!root || &target == this || root->destroyed_) return;
    if (root->GetTransform().Parent()) {
        Log::Warningf("Only root objects can move between scenes: {}", root->Name());
        return;
    }
    std::vector<SceneObject*> subtree;
    CollectSubtree(*root, subtree);
    for (SceneObject* object : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
        if (it == objects_.end()) continue;
        std::vector<uint8_t> listed;
        for (const auto& c : object->components_) {
            // The mask is saved before the component leaves this scene's lists, so that it can
            // join the same ones in the target.
            listed.push_back(c->listedHooks_);
            for (HookList* list : {&updates_, &lateUpdates_, &fixedUpdates_}) list->Erase(*c);
        }
        object->scene_ = &target;
        object->order_ = target.nextObjectOrder_++;
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            // The high 32 bits are the object's order and the low 32 the component's own part,
            // which is kept: order 7 with part 2 gives 30064771074. The key is renewed before the
            // component is listed in the target.
            c.hookOrder_ = (uint64_t{object->order_} << 32) | (c.hookOrder_ & 0xffffffffu);
            target.ListHooks(c, listed[i]);
        }
        // Only the owning pointer changes hands; the object stays where it is in memory, so the
        // pointers in subtree remain valid.
        target.objects_.push_back(std::move(*it));
        objects_.erase(it);
    }
    // Starts still due go along with their components. Refs to dead ones stay behind, and
    // RunPendingStarts drops them.
    auto moved = [&target](const Ref<Component>& c) { return c && &c->GetScene() == &target; };
    for (const Ref<Component>& c : pendingStarts_) {
        if (moved(c)) target.pendingStarts_.push_back(c);
    }
    std::erase_if(pendingStarts_, moved);
}

}  // namespace engine
