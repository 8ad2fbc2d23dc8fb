#pragma once
// What the shortcuts recognise on a target, by the accessors it has. Interface classes (pictures,
// labels, bars) get colour, fill, value, anchored-position and text tweens just by having them.

#include <concepts>
#include <string>

#include <glm/glm.hpp>

namespace engine {

template <class T>
concept HasColor = requires(T& t, const glm::vec4& c) {
    { t.Color() } -> std::convertible_to<glm::vec4>;
    t.SetColor(c);
};

template <class T>
concept HasFillAmount = requires(T& t, float v) {
    { t.FillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(v);
};

template <class T>
concept HasValue = requires(T& t, float v) {
    { t.Value() } -> std::convertible_to<float>;
    t.SetValue(v);
};

template <class T>
concept HasAnchoredPosition = requires(T& t, const glm::vec2& p) {
    { t.AnchoredPosition() } -> std::convertible_to<glm::vec2>;
    t.SetAnchoredPosition(p);
};

template <class T>
concept HasText = requires(T& t, const std::string& s) {
    t.SetText(s);
};

}  // namespace engine
