#pragma once
// Placement of a scene object: local position, rotation (quaternion) and scale relative to its parent.
// Scene axes are the game's: x right, y up, the camera looking along +z; angles in degrees.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return owner_; }

    // Local values, relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) {
        localPosition_ = position;
        MarkDirty();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) {
        localRotation_ = glm::normalize(rotation);
        MarkDirty();
    }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        MarkDirty();
    }
    glm::vec3 LocalEulerAngles() const;  // degrees, each in [0, 360)
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values, derived through the parents.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;  // degrees, each in [0, 360)
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const { return WorldMatrix(); }
    // The cached world matrix, brought up to date first. Inline: a frame asks it of every renderer,
    // and most of them did not move.
    const glm::mat4& WorldMatrix() const {
        if (worldDirty_) RecomputeWorld();
        return localToWorld_;
    }
    // Changes each time the world matrix is recomputed, so caches built from it know when to rebuild.
    uint32_t WorldVersion() const {
        if (worldDirty_) RecomputeWorld();
        return worldVersion_;
    }
    // A flag MarkDirty raises whenever the world matrix goes out of date, for one cache kept elsewhere
    // (a renderer's placement) that would rather not read the transform every frame to learn whether
    // it moved. Its owner lowers it, and takes it away before it dies.
    bool* ChangeFlag() const { return changeFlag_; }
    void SetChangeFlag(bool* flag) { changeFlag_ = flag; }
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    glm::vec3 Right() const;    // world +x of this object
    glm::vec3 Up() const;       // world +y
    glm::vec3 Forward() const;  // world +z

    // Turns by euler degrees (z, then x, then y) about the own axes or the world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    Transform* Find(std::string_view childName) const;  // direct child by name
    Transform* FindDeep(std::string_view name) const;   // any descendant by name, depth first
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class SceneObject;
    friend class Scene;
    void DetachChild(Transform* child);
    void RecomputeWorld() const;
    // The cached world matrix of this transform and of every descendant is out of date.
    void MarkDirty();

    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    // World matrix cache; a dirty transform always has dirty descendants.
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;
    mutable uint32_t worldVersion_ = 0;
    bool* changeFlag_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
