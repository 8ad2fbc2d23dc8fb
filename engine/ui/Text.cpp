/*
 * Keeps a label's words current and turns them into glyph shapes. The setters choose one source
 * for the words (fixed text, an English original or a callback), and Show stores and parses the
 * result. Readers call Reread first, which asks the source again once the translation version has
 * moved. Changes only set dirty_; Layout does the work when next asked, and Populate draws from
 * its result.
 */
#include "engine/ui/Text.h"

#include "engine/i18n/Translations.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Text::SetText(std::string text) {
    original_.clear();
    words_ = nullptr;
    Show(std::move(text));
}

void Text::SetLocalizedText(std::string original) {
    original_ = std::move(original);
    words_ = nullptr;
    wordsVersion_ = Translations::Version();
    Show(Tr(original_));
}

void Text::SetTextFrom(std::function<std::string()> words) {
    original_.clear();
    words_ = std::move(words);
    wordsVersion_ = Translations::Version();
    Show(words_ ? words_() : std::string());
}

void Text::Show(std::string text) const {
    // SetRichText has to parse for itself: the text has not changed there, so this check would
    // keep the old runs.
    if (text == text_) return;
    text_ = std::move(text);
    runs_ = Parse();
    dirty_ = true;
}

void Text::Reread() const {
    // Text from SetText has neither source, so a change of language leaves it alone.
    if (original_.empty() && !words_) return;
    const uint64_t version = Translations::Version();
    if (version == wordsVersion_) return;
    wordsVersion_ = version;
    Show(words_ ? words_() : Tr(original_));
}

std::vector<TextRun> Text::Parse() const {
    if (richText_) return ParseRichText(text_);
    TextRun plain;
    plain.text = text_;
    return {plain};
}

void Text::SetRichText(bool rich) {
    richText_ = rich;
    runs_ = Parse();
    dirty_ = true;
}

void Text::SetAutoSize(bool enabled, float minSize, float maxSize) {
    settings_.autoSize = enabled;
    settings_.minSize = minSize;
    settings_.maxSize = maxSize;
    dirty_ = true;
}

UiResources* Text::Resources() const {
    UiSystem* ui = UiSystem::Current();
    return ui ? ui->Resources() : nullptr;
}

const TextLayoutResult& Text::Layout() {
    Reread();
    const RectTransform* rect = GetComponent<RectTransform>();
    const Rect box = rect ? rect->LocalRect() : Rect{};
    // Colours are baked into the glyphs, so a new colour lays out again too.
    if (dirty_ || !(box == layoutBox_) || GetColor() != layoutColor_) {
        settings_.color = GetColor();
        LayoutText(runs_, settings_, box, Resources(), layout_);
        layoutBox_ = box;
        layoutColor_ = GetColor();
        dirty_ = false;
    }
    return layout_;
}

glm::vec2 Text::PreferredSize() {
    Reread();
    TextSettings unwrapped = settings_;
    unwrapped.wrap = false;
    // Best fit would otherwise pick maxSize in the huge box below.
    unwrapped.autoSize = false;
    TextLayoutResult result;
    LayoutText(runs_, unwrapped, Rect{0, 0, 1e6f, 1e6f}, Resources(), result);
    return result.contentSize;
}

void Text::Populate(UiDrawContext& context) {
    const TextLayoutResult& layout = Layout();
    const float alpha = Tint().a * context.alpha;
    if (alpha * GetColor().a <= 0.0f) return;

    const auto emit = [&](const glm::vec2& offset, float grow, float softness, const Color* solid) {
        for (const LaidGlyph& g : layout.glyphs) {
            // A count of 3 shows indices 0, 1 and 2; a negative count skips the test.
            if (visibleCharacters_ >= 0 && g.charIndex >= visibleCharacters_) continue;
            UiShape s;
            s.kind = ShapeKind::Glyph;
            s.rect = Rect{g.quad.x + offset.x, g.quad.y + offset.y, g.quad.width, g.quad.height};
            s.uv = g.uv;
            if (solid) {
                s.color = Color(glm::vec3(*solid), solid->a * g.color.a * alpha);
            } else {
                // Tint colours only the face; the shadow and outline above take just its alpha.
                s.color = Color(glm::vec3(g.color) * glm::vec3(Tint()), g.color.a * alpha);
            }
            // The scale is canvas units per field pixel, so an outline of 3 at scale 0.5 grows the
            // glyph by 6 field pixels.
            s.shape = {grow / g.scale, softness / g.scale, 0.0f, 0.0f};  // in field pixels
            context.list.AddShape(context.localToScreen, s);
        }
    };
    // Shadow, outline and face are added in this order so that each lies over the one before.
    if (shadowColor_.a > 0.0f) emit(shadowOffset_, outlineWidth_, 1.5f, &shadowColor_);
    if (outlineWidth_ > 0.0f) emit({}, outlineWidth_, 0.0f, &outlineColor_);
    emit({}, 0.0f, 0.0f, nullptr);
}

}  // namespace engine
