/*
 * Turns an image element into shapes in the draw list. The setters choose what is drawn; Populate
 * works out the rectangle and colour and calls AddLayer up to three times, from back to front:
 * shadow, outline, then the image itself. AddLayer describes one such layer and cuts it to the
 * fill amount, so all layers of an image are cut by the same settings.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/PictureStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiResources.h"

namespace engine {

void Image::SetSprite(Icon icon) {
    sprite_ = icon;
    // Clearing the sprite goes back to a plain rectangle, so the element still draws its colour.
    shape_ = icon == Icon::None ? ImageShape::Rect : ImageShape::Sprite;
}

// The name is not checked here; Populate asks the store on each call and draws nothing while the
// picture is absent.
void Image::SetPicture(const std::string& name) {
    picture_ = name;
    shape_ = ImageShape::Picture;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::AddLayer(UiDrawContext& context, const Rect& base, const Color& color, float grow, float softness,
                     const glm::vec2& offset) const {
    // Grown layers (outline, shadow) are bigger shapes under the image: extend the quad so the
    // soft edge has room, and keep corner radii concentric.
    const float pad = grow + softness;
    // Grows on all sides: x 10 and width 100 with grow 4 become x 6 and width 108. Softness is
    // left out, so `half` below describes the shape without its blur.
    Rect rect{base.x + offset.x - grow, base.y + offset.y - grow, base.width + 2 * grow, base.height + 2 * grow};
    UiShape s;
    s.color = color;
    s.softness = softness;
    const glm::vec2 half = rect.Size() * 0.5f;
    switch (shape_) {
        case ImageShape::Rect:
            s.kind = ShapeKind::RoundedRect;
            s.shape = {half, grow, 0.0f};
            break;
        case ImageShape::RoundedRect:
            s.kind = ShapeKind::RoundedRect;
            // The radius is capped at half the shorter side: a 100 x 40 box with radius 30 gets
            // 20.
            s.shape = {half, std::min(cornerRadius_ + grow, std::min(half.x, half.y)), 0.0f};
            break;
        case ImageShape::Circle:
            s.kind = ShapeKind::Ellipse;
            s.shape = {half, 0.0f, 0.0f};
            break;
        case ImageShape::Ring:
            s.kind = ShapeKind::Ring;
            // The band widens by `grow` at both of its edges, hence twice.
            s.shape = {half, 0.0f, ringThickness_ + 2 * grow};
            break;
        case ImageShape::Star:
            s.kind = ShapeKind::Star;
            // 6% of the shorter half side but at least 2, plus `grow`: a half side of 50 gives 3,
            // one of 20 gives 2.
            s.shape = {half, std::max(2.0f, std::min(half.x, half.y) * 0.06f) + grow, 0.5f};
            break;
        case ImageShape::Sprite:
            s.kind = ShapeKind::Sprite;
            if (context.resources) s.uv = context.resources->Icons().UvOf(sprite_);
            break;
        case ImageShape::Picture:
            s.kind = ShapeKind::Picture;
            if (const std::optional<Rect> uv = PictureStore::Shared().UvOf(picture_)) s.uv = *uv;
            break;
    }
    s.rect = rect;
    if (pad > 0.0f && shape_ != ImageShape::Sprite && shape_ != ImageShape::Picture) {
        // The quad grows by the blur; the shape itself keeps `rect`'s size through s.shape.
        s.rect = Rect{rect.x - softness, rect.y - softness, rect.width + 2 * softness, rect.height + 2 * softness};
    }
    if (FillsWhole(fillMethod_, fillAmount_)) {
        context.list.AddShapeFan(context.localToScreen, s, FullFan(s.rect));  // the usual case, without a heap fan
        return;
    }
    // A partial fill is cut from the padded quad, blur margin included.
    const std::vector<glm::vec2> fan = FillPolygon(s.rect, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    context.list.AddShapeFan(context.localToScreen, s, fan);
}

void Image::Populate(UiDrawContext& context) {
    Rect rect = context.rect.LocalRect();
    if (shape_ == ImageShape::Sprite && sprite_ == Icon::None) return;
    if (shape_ == ImageShape::Picture && !PictureStore::Shared().Has(picture_)) return;
    const bool textured = shape_ == ImageShape::Sprite || shape_ == ImageShape::Picture;
    if (preserveAspect_ && (textured || shape_ == ImageShape::Circle || shape_ == ImageShape::Star)) {
        const float side = std::min(rect.width, rect.height);
        // Centres the largest square that fits: 200 x 100 becomes 100 x 100, moved right by 50.
        rect = Rect{rect.x + (rect.width - side) * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side};
    }
    const Color color = DrawColor(context.alpha);
    if (shadowColor_.a > 0.0f && !textured) {
        // The shadow grows by the outline width to match the outlined shape, and its alpha is
        // multiplied by the image's so both fade together.
        AddLayer(context, rect, Color(glm::vec3(shadowColor_), shadowColor_.a * color.a), outlineWidth_,
                 std::max(shadowSoftness_, 0.0f), shadowOffset_);
    }
    if (outlineWidth_ > 0.0f && !textured) {
        AddLayer(context, rect, Color(glm::vec3(outlineColor_), outlineColor_.a * color.a), outlineWidth_, 0.0f, {});
    }
    if (color.a <= 0.0f) return;
    AddLayer(context, rect, color, 0.0f, 0.0f, {});
}

}  // namespace engine
