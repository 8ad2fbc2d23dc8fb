/*
 * Holds an object's place as local position, rotation and scale, and derives world values by going
 * up the parent chain. Setters change the local values and call MarkDirty, which marks the cached
 * world matrix stale here and below; RecomputeWorld rebuilds it from the parent's matrix. World
 * setters first convert their input into the parent's space. SetParent relinks the tree, can
 * restore the world pose, and then tells the owning object.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Brings an angle into 0 to 360, with 360 excluded: -90 becomes 270, since fmod keeps the sign.
// Values within 0.0001 of a full turn become 0, so rounding noise does not read as 359.9999.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

// Euler angles apply z first, then x, then y (about fixed axes), so a rotation reads as
// roll, then pitch, then heading.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first. QuatToEuler is derived from this same order, so the two
    // must change together.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    // Rounding can push the sine just past 1, where asin gives NaN, hence the clamp below.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; for R = Ry Rx Rz, R(1,2) = -sin x.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Both atan2 calls share the factor cos x, which cancels while it is clearly above zero.
    // Within about 0.8 degrees of vertical it is too small to use. There x = 90, y = 30, z = 10
    // reads back as about (90, 20, 0), nearly the same rotation in other angles.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: heading and roll fold into one; keep it all in heading.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    MarkDirty();
}

// Written out rather than as translate * rotate * scale: the same figures without two full 4x4
// products, which matters for the many figures that move every frame.
glm::mat4 Transform::LocalMatrix() const {
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    // Scaling the columns of the rotation applies scale before rotation; the last column is the
    // translation.
    return {glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f), glm::vec4(r[2] * localScale_.z, 0.0f),
            glm::vec4(localPosition_ + 0.0f, 1.0f)};  // + 0 turns -0 into 0, as the products did
}

void Transform::RecomputeWorld() const {
    if (!parent_) {
        localToWorld_ = LocalMatrix();
    } else {
        // Both matrices keep (0, 0, 0, 1) as their last row, so the product needs only the first three
        // terms of each column, and the parent's translation once.
        const glm::mat4& p = parent_->WorldMatrix();
        const glm::mat4 l = LocalMatrix();
        for (int c = 0; c < 3; ++c) localToWorld_[c] = p[0] * l[c][0] + p[1] * l[c][1] + p[2] * l[c][2];
        localToWorld_[3] = p[0] * l[3][0] + p[1] * l[3][1] + p[2] * l[3][2] + p[3];
    }
    worldDirty_ = false;
    // Goes up with each rebuild, so a changed number means the matrix was computed again.
    ++worldVersion_;
}

void Transform::MarkDirty() {
    // Raised before the early return, so a change is reported even when the matrix is already
    // stale.
    if (changeFlag_) *changeFlag_ = true;
    // Relies on everything below a stale transform being stale too; this keeps repeated changes in
    // one frame from walking the subtree again.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

// Needs a non-zero scale on every axis up the chain, as a flattened matrix has no inverse.
glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const glm::vec3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkDirty();
}

glm::quat Transform::Rotation() const { return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_; }

void Transform::SetRotation(const glm::quat& rotation) {
    // Takes the parent's rotation off the left: under a parent turned 30 degrees about y, a world
    // heading of 90 is stored as 60.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : glm::normalize(rotation);
    MarkDirty();
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated child
// sits under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Uses rotation only, so the length is kept and neither position nor scale matters.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // At heading 90, a Self turn about x tilts about world -z.
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * delta);
        MarkDirty();
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    // The axis may have any length except zero, which cannot be normalized.
    const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * delta);
        MarkDirty();
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a loop

    // Read before relinking, because these values depend on the old parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    worldDirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();

    // Without this the local values stay as they are and the object moves into the new parent's
    // space.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        MarkDirty();
        // World scale 2 under a parent of scale 4 gives 0.5; a parent scale of 0 gives 0 instead
        // of a division by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
    // Comes last, so hooks called by the activity refresh see the final parent and pose.
    owner_.OnParentChanged();
}

void Transform::DetachChild(Transform* child) { std::erase(children_, child); }

// Looks at direct children only and returns the first match, or null.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->owner_.Name() == childName) return child;
    }
    return nullptr;
}

// Searches each child's whole subtree before the next sibling, so a deep match under the first
// child wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->owner_.Name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A root answers 0, as it has no sibling list here.
int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// Sibling order is the order in which walks over the children visit them; the other siblings keep
// theirs.
void Transform::SetAsLastSibling() {
    if (!parent_) return;
    parent_->DetachChild(this);
    parent_->children_.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    parent_->DetachChild(this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

}  // namespace engine
