// Level files come from the bundle, but a damaged install or a hand-edited file must never crash the
// game: the parser either returns a whole matrix within the size limits or names a fault, and every
// matrix it returns can be oriented and solved-for without going out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/LevelGrid.h"
#include "game/levels/LevelFileParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::ParsedLevelFile parsed = game::LevelFileParser::Parse(text);
    if (!parsed.blocks) {
        if (parsed.fault.empty()) std::abort();  // a rejection must say why
        return 0;
    }
    const game::BlockMatrix& blocks = *parsed.blocks;
    if (blocks.Rows() < 1 || blocks.Columns() < 1 || blocks.Rows() > game::LevelFileParser::MaxSide ||
        blocks.Columns() > game::LevelFileParser::MaxSide) {
        std::abort();
    }
    game::LevelGrid grid(blocks);
    grid.PlacePlayer();
    (void)grid.IsLevelComplete();
    (void)grid.EmptyOverPaintablePositions();
    return 0;
}
