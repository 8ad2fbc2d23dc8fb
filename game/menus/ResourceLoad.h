#pragma once
// A short load that a loading bar watches: steps run one per frame, and the progress is the share of
// them done. With no steps it is done at once, the way a load of nothing is.

#include <functional>
#include <memory>
#include <vector>

namespace game {

class ResourceLoad {
public:
    using Step = std::function<void()>;

    explicit ResourceLoad(std::vector<Step> steps = {}) : _steps(std::move(steps)) {}
    static std::shared_ptr<ResourceLoad> Empty() { return std::make_shared<ResourceLoad>(); }

    // Runs the next step, if any is left.
    void Advance() {
        if (_next < _steps.size()) _steps[_next++]();
    }
    float Progress() const { return _steps.empty() ? 1.0f : static_cast<float>(_next) / static_cast<float>(_steps.size()); }
    bool IsDone() const { return _next >= _steps.size(); }

private:
    std::vector<Step> _steps;
    size_t _next = 0;
};

}  // namespace game
