/*
 * Turns the set's settings into one plan per level, before any layout exists. PlanLevels walks the
 * level numbers once, reading size and difficulty from the curve and adjusting them for milestones
 * and breathers, then makes weighted draws for outline, fill and set piece. SymmetriesOf then
 * limits which symmetry the finished outline and fill may take. Later levels depend on earlier
 * ones through the plans already stored, the set pieces already introduced and the shared random
 * stream.
 */
#include "LevelPlan.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "engine/core/Random.h"

namespace game::tools {
namespace {

// Symmetries a design keeps its character under.
std::vector<Symmetry> SymmetriesOf(Outline outline, Fill fill) {
    if (outline == Outline::Spiral || outline == Outline::LShape || outline == Outline::Path) return {};
    if (outline == Outline::TShape || outline == Outline::UShape || fill == Fill::Comb) return {Symmetry::LeftRight};
    return {Symmetry::LeftRight, Symmetry::TopBottom, Symmetry::FourWay, Symmetry::HalfTurn};
}

// A weighted draw among the uses open at `level`; when `allowed` leaves none, it is dropped.
template <class Kind>
Kind Draw(const std::vector<Use<Kind>>& uses, int level, bool breather, const std::function<bool(Kind)>& allowed,
          engine::Pcg32& random) {
    auto open = [&](const Use<Kind>& u, bool strict) {
        return u.from <= level && level <= u.to && (breather || !u.breathersOnly) && (!strict || allowed(u.kind));
    };
    // The first pass honours `allowed`, the second ignores it, so a rule against repeats gives way
    // when nothing else is open.
    for (const bool strict : {true, false}) {
        double total = 0;
        for (const Use<Kind>& u : uses) total += open(u, strict) ? u.weight : 0.0;
        if (total <= 0) continue;
        // With weights 1 and 3 and a value of 0.5, pick starts at 2, the first use leaves 1, the
        // second takes it below zero and is returned.
        double pick = random.Value() * total;
        for (const Use<Kind>& u : uses) {
            if (open(u, strict) && (pick -= u.weight) <= 0) return u.kind;
        }
        // Rounding can leave pick just above zero after the last use; the last open one is then
        // taken.
        for (auto u = uses.rbegin(); u != uses.rend(); ++u) {
            if (open(*u, strict)) return u->kind;
        }
    }
    // Reached when no use is open at this level, so `uses` must never be empty.
    return uses.front().kind;
}

}  // namespace

std::vector<LevelPlan> PlanLevels(const LevelSetSettings& s) {
    // One stream serves every draw, so adding, dropping or reordering a draw changes the plans
    // that follow.
    engine::Pcg32 random(s.seed);
    std::vector<LevelPlan> plans;
    std::set<SetPiece> introduced;
    // Range leaves out its upper end, hence the + 1. The gap must be at least 1, or nextBreather
    // never lies ahead of n again and breathers stop.
    int nextBreather = s.first + random.Range(s.breatherGapMin, s.breatherGapMax + 1);
    for (int n = s.first; n <= s.last; ++n) {
        const Keyframe k = CurveAt(s, n);
        LevelPlan plan{n, k.rows, k.columns, k.difficulty};
        plan.milestone = n % 25 == 0;
        if (plan.milestone && n == nextBreather) ++nextBreather;  // a showcase keeps its weight
        plan.breather = n == nextBreather;
        if (plan.milestone) plan.difficulty *= 1.1;
        if (plan.breather) {
            nextBreather = n + random.Range(s.breatherGapMin, s.breatherGapMax + 1);
            plan.difficulty *= s.breatherEase;
            plan.rows = std::max(3.0, plan.rows * s.breatherSize);
            plan.columns = std::max(3.0, plan.columns * s.breatherSize);
        }
        const size_t count = plans.size();
        plan.outline = Draw<Outline>(
            s.outlines, n, plan.breather, [&](Outline o) { return count == 0 || plans.back().outline != o; }, random);
        plan.fill = Draw<Fill>(
            s.fills, n, plan.breather,
            [&](Fill f) {
                for (size_t back = 1; back <= 3 && back <= count; ++back) {
                    if (plans[count - back].outline == plan.outline && plans[count - back].fill == f) return false;
                }
                return true;
            },
            random);
        // At most one piece is introduced per level, in list order; others that are due wait for
        // the next level that is no breather.
        const auto fresh = std::find_if(s.setPieces.begin(), s.setPieces.end(), [&](const Use<SetPiece>& u) {
            return u.from <= n && n <= u.to && introduced.count(u.kind) == 0 && !plan.breather;
        });
        if (fresh != s.setPieces.end()) {
            plan.setPiece = fresh->kind;
            plan.introduces = true;
        } else if (std::any_of(s.setPieces.begin(), s.setPieces.end(), [&](const Use<SetPiece>& u) { return u.from <= n && n <= u.to; }) &&
                   (plan.milestone || random.Value() < s.setPieceShare)) {
            plan.setPiece = Draw<SetPiece>(s.setPieces, n, plan.breather, [](SetPiece) { return true; }, random);
        }
        const size_t place = static_cast<size_t>(n - s.first);
        if (place < s.opening.size()) {
            plan.outline = s.opening[place].outline;
            plan.fill = s.opening[place].fill;
            plan.setPiece = s.opening[place].setPiece;
            plan.introduces = plan.setPiece != SetPiece::None;
        }
        // Recorded after the opening's override, so a drawn piece that was replaced still counts
        // as new.
        if (plan.setPiece != SetPiece::None) introduced.insert(plan.setPiece);
        if (plan.fill == Fill::Hall && plan.outline != Outline::Box) plan.fill = Fill::Court;  // other outlines blur it
        const std::vector<Symmetry> symmetries = SymmetriesOf(plan.outline, plan.fill);
        // An open hall reads as designed only when its pillars mirror each other.
        if (!symmetries.empty() && (plan.fill == Fill::Hall || random.Value() < s.symmetric)) {
            plan.symmetry = symmetries[static_cast<size_t>(random.Range(0, static_cast<int>(symmetries.size())))];
        }
        // Exactly one plan per number, in order: the set builder finds a level's plan at its
        // number minus the first.
        plans.push_back(plan);
    }
    return plans;
}

}  // namespace game::tools
