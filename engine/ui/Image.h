#pragma once
// A picture: a solid or rounded rectangle, a circle, a ring, a star (all drawn as distance fields,
// crisp at any scale) or one of our icons, with an optional outline and soft shadow, and a fill
// amount that shows part of it (horizontal, vertical or radial).

#include <string>

#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Icon.h"

namespace engine {

enum class ImageShape { Rect, RoundedRect, Circle, Ring, Star, Sprite, Picture };

class Image : public Graphic {
public:
    ImageShape Shape() const { return shape_; }
    void SetShape(ImageShape shape) { shape_ = shape; }
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) {
        cornerRadius_ = radius;
        shape_ = ImageShape::RoundedRect;
    }
    float RingThickness() const { return ringThickness_; }
    void SetRingThickness(float thickness) { ringThickness_ = thickness; }
    Icon Sprite() const { return sprite_; }
    // Shows the icon (and switches the shape to Sprite); Icon::None goes back to a rectangle.
    void SetSprite(Icon icon);
    const std::string& Picture() const { return picture_; }
    // Shows the PictureStore's picture of that name (and switches the shape to Picture); an unknown
    // name draws nothing until a picture of that name is stored.
    void SetPicture(const std::string& name);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // An edge of `width` canvas units around the shape (0: none).
    void SetOutline(float width, const Color& color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }
    // A blurred copy under the shape, moved by `offset` (canvas units); alpha 0 turns it off.
    void SetShadow(const glm::vec2& offset, float softness, const Color& color) {
        shadowOffset_ = offset;
        shadowSoftness_ = softness;
        shadowColor_ = color;
    }

    void Populate(UiDrawContext& context) override;

private:
    void AddLayer(UiDrawContext& context, const Rect& rect, const Color& color, float grow, float softness,
                  const glm::vec2& offset) const;

    ImageShape shape_ = ImageShape::Rect;
    float cornerRadius_ = 0.0f;
    float ringThickness_ = 8.0f;
    Icon sprite_ = Icon::None;
    std::string picture_;
    bool preserveAspect_ = true;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = FillOrigin::Top;
    bool fillClockwise_ = true;
    float outlineWidth_ = 0.0f;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset_{0.0f};
    float shadowSoftness_ = 0.0f;
    Color shadowColor_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
