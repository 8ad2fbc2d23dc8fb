#pragma once
// A text entry box: a tap focuses it, typed characters go in (for number fields only those that
// keep a number), Backspace deletes, Return ends editing. While focused a caret blinks after the text.

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);  // filtered; notifies value-changed on change
    void SetTextWithoutNotify(std::string text);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }  // 0: no limit

    // The label that shows the text, and the graphic shown while it is empty.
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder) {
        placeholder_ = placeholder;
        Refresh();
    }

    bool IsFocused() const { return focused_; }
    void InsertText(std::string_view utf8);
    void DeleteBackward();

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    void BeginEdit();
    void EndEdit();
    bool Accepts(const std::string& candidate) const;
    void Refresh();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool focused_ = false;
    bool caretShown_ = false;
    float caretClock_ = 0.0f;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
