// The plural rules catalogues carry: each language's rule picks the form its grammar wants for a count,
// and a rule that cannot be read is refused rather than guessed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/PluralRule.h"

namespace engine::test {
namespace {

struct RuleCase {
    const char* name;
    const char* header;
    int forms;
    std::vector<std::pair<unsigned long, int>> expected;  // count, form
};

class PluralRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PluralRules, PickTheFormTheLanguageUsesForEachCount) {
    const std::optional<PluralRule> rule = PluralRule::Parse(GetParam().header);
    ASSERT_TRUE(rule) << GetParam().header;
    EXPECT_EQ(rule->Count(), GetParam().forms);
    for (const auto& [n, form] : GetParam().expected) EXPECT_EQ(rule->FormFor(n), form) << "n = " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRules,
    ::testing::Values(
        RuleCase{"English", "nplurals=2; plural=(n != 1);", 2, {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        RuleCase{"French", "nplurals=2; plural=(n > 1);", 2, {{0, 0}, {1, 0}, {2, 1}, {300, 1}}},
        RuleCase{"Russian",
                 "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 3,
                 {{1, 0}, {21, 0}, {101, 0}, {11, 2}, {2, 1}, {4, 1}, {22, 1}, {12, 2}, {14, 2}, {5, 2}, {25, 2}, {111, 2}, {0, 2}}},
        RuleCase{"Polish", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 3,
                 {{1, 0}, {21, 2}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {0, 2}}},
        RuleCase{"Turkish", "nplurals=2; plural=(n != 1);", 2, {{1, 0}, {5, 1}}},
        RuleCase{"OneForm", " nplurals = 1 ; plural = 0 ;", 1, {{0, 0}, {1, 0}, {7, 0}}},
        // A rule that names a form the catalogue does not have falls back to the first.
        RuleCase{"FormOutOfRange", "nplurals=2; plural=n;", 2, {{0, 0}, {1, 1}, {5, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PluralRule, RefusesWhatItCannotRead) {
    for (const char* header : {"", "nplurals=2;", "plural=(n != 1);", "nplurals=x; plural=n;", "nplurals=2; plural=(n != 1;",
                               "nplurals=2; plural=n ! 1;", "nplurals=0; plural=0;", "nplurals=2; plural=m;"}) {
        EXPECT_FALSE(PluralRule::Parse(header)) << header;
    }
}

}  // namespace
}  // namespace engine::test
