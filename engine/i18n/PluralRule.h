#pragma once
// A catalogue's "Plural-Forms" rule: the C expression in n that picks which plural form a count takes
// ("n != 1" for English, the three-way rules of Russian and Polish). Parsed once into a small tree.

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class PluralRule {
public:
    // English's rule: two forms, the first for n == 1.
    PluralRule();
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    // Reads a header value such as "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : 1);"; nothing when
    // it is not one.
    static std::optional<PluralRule> Parse(std::string_view header);

    int Count() const { return count_; }
    // The form for `n`, always within [0, Count()).
    int FormFor(unsigned long n) const;

    struct Node;  // the parsed expression's nodes, opaque outside the parser

private:
    int count_ = 2;
    std::unique_ptr<Node> root_;
};

}  // namespace engine
