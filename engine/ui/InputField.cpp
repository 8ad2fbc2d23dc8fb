/*
 * Holds the text of an entry box and decides which changes to it are let in. InsertText and
 * DeleteBackward both end in SetText, which checks the whole candidate with Accepts, stores it,
 * redraws through Refresh and only then tells the listeners. A click asks UiSystem for the focus,
 * and focused_ together with caretClock_ decides whether Refresh shows a caret.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Tests for the beginning of a number, since text arrives one character at a time: "" and "-"
// pass, so whoever reads the text must cope with them. "5-" fails because a minus is taken only at
// index 0, and "1.2." fails on its second dot.
bool IsNumberPrefix(const std::string& s, bool decimal) {
    bool dot = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') continue;
        if (c == '-' && i == 0) continue;
        if (c == '.' && decimal && !dot) {
            dot = true;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

bool InputField::Accepts(const std::string& candidate) const {
    // The limit counts decoded characters, not bytes, so "é" uses one.
    if (characterLimit_ > 0 && static_cast<int>(DecodeUtf8(candidate).size()) > characterLimit_) return false;
    switch (contentType_) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber: return IsNumberPrefix(candidate, false);
        case ContentType::DecimalNumber: return IsNumberPrefix(candidate, true);
    }
    return true;
}

void InputField::SetText(std::string text) {
    if (text == text_ || !Accepts(text)) return;
    text_ = std::move(text);
    Refresh();
    onValueChanged_.Invoke(GetSceneObject().Name(), text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (!Accepts(text)) return;
    text_ = std::move(text);
    Refresh();
}

void InputField::InsertText(std::string_view utf8) {
    // Character by character, so a pasted "12a3" keeps "123".
    std::string result = text_;
    for (const char32_t code : DecodeUtf8(utf8)) {
        if (code < 0x20) continue;
        std::string one;
        if (code < 0x80)
            one.push_back(static_cast<char>(code));
        else if (code < 0x800) {
            one.push_back(static_cast<char>(0xC0 | (code >> 6)));
            one.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            one.push_back(static_cast<char>(0xE0 | (code >> 12)));
            one.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            one.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            one.push_back(static_cast<char>(0xF0 | (code >> 18)));
            one.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            one.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            one.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        // Each character is tested against what was kept so far: "1.2.3" put into an empty decimal
        // field becomes "1.23".
        if (Accepts(result + one)) result += one;
    }
    // One SetText for the whole insertion, so listeners hear once, or not at all when nothing was
    // kept.
    SetText(std::move(result));
}

void InputField::DeleteBackward() {
    if (text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 character
    SetText(text_.substr(0, cut));
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetRichText(false);  // typed text shows as typed, tags and all
    Refresh();
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (UiSystem* ui = UiSystem::Current()) ui->Focus(this);
}

void InputField::BeginEdit() {
    focused_ = true;
    caretClock_ = 0.0f;
    Refresh();
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    Refresh();
    onEndEdit_.Invoke(GetSceneObject().Name(), text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) {
        if (UiSystem* ui = UiSystem::Current(); ui && ui->FocusedField() == this) ui->Focus(nullptr);
        focused_ = false;
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (focused_) {
        caretClock_ += Time::UnscaledDeltaTime();
        const bool shown = std::fmod(caretClock_, 1.0f) < 0.55f;
        if (shown != caretShown_) Refresh();
    } else if (caretShown_) {
        // Wipes a caret still on the label after focused_ was cleared without a Refresh, as the
        // last step of OnDisable does.
        Refresh();
    }
}

void InputField::Refresh() {
    // Lit for the first 0.55 of each unit of the clock: 1.3 leaves 0.3 and shows the caret, 1.7
    // leaves 0.7 and hides it.
    caretShown_ = focused_ && std::fmod(caretClock_, 1.0f) < 0.55f;
    // The caret bar is added to the label's copy only; text_ is left without it.
    if (Text* label = textComponent_.Get()) label->SetText(text_ + (caretShown_ ? "|" : ""));
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
