/*
 * Scores how a finished level looks, a lower number being better. LookPenalty adds up weighted
 * terms built from the counts the other functions take over the cells. Anything that is not Solid
 * counts as floor. The functions keep no state and leave the grid as it is, so they can be called
 * in any order.
 */
#include "LevelLook.h"

#include <algorithm>
#include <cmath>

namespace game::tools {
namespace {

constexpr int32_t Rock = static_cast<int32_t>(BlockState::Solid);

}  // namespace

bool IsBareRock(const BlockMatrix& m, int row, int column) {
    if (!m.Contains(row, column) || m.At(row, column) != Rock) return false;
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) {
            if (m.Contains(row + a, column + b) && m.At(row + a, column + b) != Rock) return false;
        }
    }
    return true;
}

int BareRock(const BlockMatrix& m) {
    int bare = 0;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) bare += IsBareRock(m, i, j) ? 1 : 0;
    }
    return bare;
}

float FloorShare(const BlockMatrix& m) {
    int floor = 0;
    for (const int32_t c : m.Cells()) floor += c != Rock ? 1 : 0;
    return m.Cells().empty() ? 0.0f : static_cast<float>(floor) / static_cast<float>(m.Cells().size());
}

int OpenFloor(const BlockMatrix& m) {
    int open = 0;
    for (int i = 1; i + 1 < m.Rows(); ++i) {
        for (int j = 1; j + 1 < m.Columns(); ++j) {
            bool all = true;
            for (int a = -1; a <= 1 && all; ++a) {
                for (int b = -1; b <= 1 && all; ++b) all = m.At(i + a, j + b) != Rock;
            }
            open += all ? 1 : 0;
        }
    }
    return open;
}

int NoiseMarks(const BlockMatrix& m) {
    // Outside the grid this answers no, so a rock cell on the edge counts as lone when no rock
    // touches it from inside.
    auto rock = [&](int i, int j) { return m.Contains(i, j) && m.At(i, j) == Rock; };
    int corners = 0, lone = 0, floor = 0;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (!rock(i, j)) {
                ++floor;
                continue;
            }
            if (!rock(i - 1, j) && !rock(i + 1, j) && !rock(i, j - 1) && !rock(i, j + 1)) ++lone;
            for (const int b : {-1, 1}) {
                // Looking only at the row below meets each diagonal pair once, from its upper
                // cell.
                if (rock(i + 1, j + b) && !rock(i + 1, j) && !rock(i, j + b)) ++corners;
            }
        }
    }
    // One lone pillar is free for every 20 floor cells: with 45 floor cells and 3 lone ones, 3 - 2
    // adds 1.
    return corners + std::max(0, lone - floor / 20);
}

double LookPenalty(const BlockMatrix& m) {
    const double area = static_cast<double>(m.Rows() * m.Columns());
    const double share = FloorShare(m);
    // A plain block of floor is no design at all, however small; nor is a level that is mostly open floor.
    const double plain = share >= 1.0 && area >= 4 ? 3.0 : 0.0;
    const int floor = static_cast<int>(std::lround(share * area));
    // An eighth of the floor may lie open at no cost: 80 floor cells with 14 open ones pay for 4.
    const double open = 0.15 * std::max(0, OpenFloor(m) - floor / 8);
    return plain + open + 12.0 * std::max(0.0, 0.6 - share) + 60.0 * BareRock(m) / area + 0.4 * NoiseMarks(m);
}

}  // namespace game::tools
