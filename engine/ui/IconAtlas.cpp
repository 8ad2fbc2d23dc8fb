#include "engine/ui/IconAtlas.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/core/Workers.h"
#include "engine/ui/IconShapes.h"

namespace engine {

IconAtlas::IconAtlas(int cell)
    : icons_(RegisteredIcons()),
      cell_(cell),
      width_(cell * kColumns),
      height_(cell * ((static_cast<int>(icons_.size()) + kColumns - 1) / kColumns)) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    // Each icon has its own cell, so the painters never write the same bytes; they share a counter
    // for the next icon because the icons differ a lot in cost.
    auto next = std::make_shared<std::atomic<int>>(1);
    const int count = IconCount();
    const auto paintAll = [this, next, count] {
        for (int i = next->fetch_add(1); i < count; i = next->fetch_add(1)) PaintCell(i);
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned w = 0; w < workers; ++w) {
        try {
            painters_.push_back(std::async(kWorkerLaunch, paintAll));
        } catch (const std::system_error&) {
            break;  // no more threads: the ones running (or this one) paint the rest
        }
    }
    if (painters_.empty()) paintAll();
}

// The workers write to pixels_ through `this`, so they have to finish before the members go away,
// even if nobody asked for the pixels.
IconAtlas::~IconAtlas() { FinishPainting(); }

void IconAtlas::PaintCell(int icon) {
    const IconPaint paint = icons_[static_cast<size_t>(icon)].paint;
    if (!paint) return;
    iconkit::IconPainter painter(cell_);
    paint(painter);
    painter.CopyTo(pixels_, width_, (icon % kColumns) * cell_, (icon / kColumns) * cell_);
}

void IconAtlas::FinishPainting() const {
    // get() waits for a worker and rethrows an exception that ended it. A future can be read just
    // once, so the list is cleared afterwards and later calls return at once.
    for (std::future<void>& painter : painters_) painter.get();
    painters_.clear();
}

const std::vector<uint8_t>& IconAtlas::Pixels() const {
    FinishPainting();
    return pixels_;
}

Rect IconAtlas::UvOf(Icon icon) const {
    int i = static_cast<int>(icon);
    if (i < 0 || i >= IconCount()) i = 0;
    const float w = static_cast<float>(cell_) / static_cast<float>(width_);
    const float h = static_cast<float>(cell_) / static_cast<float>(height_);
    return Rect{static_cast<float>(i % kColumns) * w, static_cast<float>(i / kColumns) * h, w, h};
}

}  // namespace engine
