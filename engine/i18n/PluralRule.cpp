/*
 * Parses a plural rule into a tree of nodes and evaluates that tree for a given count. Parse cuts
 * the two fields out of the header with Field, checks the number of forms and hands the expression
 * to Parser, which builds nodes from the loosest operator down to the tightest. A syntax error
 * travels upwards as a null node, so a rule is either complete or refused. FormFor then walks the
 * tree through Node::Eval and keeps the answer within the number of forms.
 */
#include "engine/i18n/PluralRule.h"

#include <cctype>
#include <string>
#include <vector>

namespace engine {

// A node of the expression: a number, n, or an operator over up to three operands.
struct PluralRule::Node {
    // Number uses only value and N uses no field. Not has operand a, Choose has a, b and c (test,
    // yes, no), and the rest have a and b. Eval follows these pointers unchecked and relies on
    // Parser::Make to have filled them.
    enum class Op { Number, N, Not, Mul, Div, Mod, Add, Sub, Less, LessEq, Greater, GreaterEq, Eq, NotEq, And, Or, Choose };
    Op op = Op::Number;
    unsigned long value = 0;
    std::unique_ptr<Node> a, b, c;

    unsigned long Eval(unsigned long n) const {
        switch (op) {
            case Op::Number: return value;
            case Op::N: return n;
            case Op::Not: return !a->Eval(n);
            case Op::Mul: return a->Eval(n) * b->Eval(n);
            case Op::Div: {
                // A zero divisor yields 0 instead of the undefined behaviour of dividing by it;
                // Mod does the same.
                const unsigned long d = b->Eval(n);
                return d == 0 ? 0 : a->Eval(n) / d;
            }
            case Op::Mod: {
                const unsigned long d = b->Eval(n);
                return d == 0 ? 0 : a->Eval(n) % d;
            }
            case Op::Add: return a->Eval(n) + b->Eval(n);
            // Arithmetic is unsigned as in C: for n = 0, "n - 1" is the largest unsigned long, not
            // -1.
            case Op::Sub: return a->Eval(n) - b->Eval(n);
            case Op::Less: return a->Eval(n) < b->Eval(n);
            case Op::LessEq: return a->Eval(n) <= b->Eval(n);
            case Op::Greater: return a->Eval(n) > b->Eval(n);
            case Op::GreaterEq: return a->Eval(n) >= b->Eval(n);
            case Op::Eq: return a->Eval(n) == b->Eval(n);
            case Op::NotEq: return a->Eval(n) != b->Eval(n);
            case Op::And: return a->Eval(n) && b->Eval(n);
            case Op::Or: return a->Eval(n) || b->Eval(n);
            case Op::Choose: return a->Eval(n) ? b->Eval(n) : c->Eval(n);
        }
        return 0;
    }
};

namespace {

using NodePtr = std::unique_ptr<PluralRule::Node>;
using Op = decltype(PluralRule::Node::op);

// Recursive descent over C's precedence levels: ?: below ||, &&, equality, relations, + -, * / %, unary !.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Text left over after a valid expression is an error too: "n != 1 2" parses up to the 1 and
    // is then refused.
    NodePtr Whole() {
        NodePtr node = Conditional();
        Skip();
        if (!node || pos_ != text_.size()) return nullptr;
        return node;
    }

private:
    void Skip() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool Take(std::string_view token) {
        Skip();
        if (text_.substr(pos_, token.size()) != token) return false;
        // "<" must not take the first half of "<=", "!" not that of "!=".
        if (token.size() == 1 && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=' && (token == "<" || token == ">" || token == "!"))
            return false;
        if (token.size() == 1 && pos_ + 1 < text_.size() && ((token == "&" && text_[pos_ + 1] == '&') || (token == "|" && text_[pos_ + 1] == '|')))
            return false;
        pos_ += token.size();
        return true;
    }
    // Returns null when an operand the operator needs is missing, which lets callers pass on the
    // results of failed parses unchecked.
    static NodePtr Make(Op op, NodePtr a, NodePtr b = nullptr, NodePtr c = nullptr) {
        if (!a || (op != Op::Not && !b) || (op == Op::Choose && !c)) return nullptr;
        auto node = std::make_unique<PluralRule::Node>();
        node->op = op;
        node->a = std::move(a);
        node->b = std::move(b);
        node->c = std::move(c);
        return node;
    }

    // Both branches recurse here, so chains group to the right: "a ? 0 : b ? 1 : 2" reads as "a ?
    // 0 : (b ? 1 : 2)".
    NodePtr Conditional() {
        NodePtr test = Binary(0);
        if (!test || !Take("?")) return test;
        NodePtr yes = Conditional();
        if (!Take(":")) return nullptr;
        NodePtr no = Conditional();
        return Make(Op::Choose, std::move(test), std::move(yes), std::move(no));
    }

    // Levels from loosest to tightest; each entry lists its operators.
    NodePtr Binary(int level) {
        struct Level {
            std::vector<std::pair<std::string_view, Op>> ops;
        };
        static const Level levels[] = {
            {{{"||", Op::Or}}},
            {{{"&&", Op::And}}},
            {{{"==", Op::Eq}, {"!=", Op::NotEq}}},
            {{{"<=", Op::LessEq}, {">=", Op::GreaterEq}, {"<", Op::Less}, {">", Op::Greater}}},
            {{{"+", Op::Add}, {"-", Op::Sub}}},
            {{{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}}},
        };
        // Past the last row only operands and "!" remain.
        if (level == static_cast<int>(std::size(levels))) return Unary();
        NodePtr left = Binary(level + 1);
        while (left) {
            bool matched = false;
            for (const auto& [token, op] : levels[level].ops) {
                if (Take(token)) {
                    // The right side is parsed one level tighter and the loop goes on with the
                    // result as the new left, so equal operators group to the left: 7 - 2 - 1 is
                    // (7 - 2) - 1 = 4. A missing right side makes left null and ends the loop.
                    left = Make(op, std::move(left), Binary(level + 1));
                    matched = true;
                    break;
                }
            }
            if (!matched) break;
        }
        return left;
    }

    NodePtr Unary() {
        // Recursing into Unary binds "!" tighter than any binary operator: "!n == 0" is "(!n) ==
        // 0".
        if (Take("!")) return Make(Op::Not, Unary());
        if (Take("(")) {
            // Parentheses start again from the loosest level, so even a ?: may stand inside them.
            NodePtr inner = Conditional();
            return Take(")") ? std::move(inner) : nullptr;
        }
        Skip();
        if (pos_ < text_.size() && text_[pos_] == 'n') {
            ++pos_;
            auto node = std::make_unique<PluralRule::Node>();
            node->op = Op::N;
            return node;
        }
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            auto node = std::make_unique<PluralRule::Node>();
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                node->value = node->value * 10 + static_cast<unsigned long>(text_[pos_++] - '0');
            }
            return node;
        }
        return nullptr;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// The value after "name=" up to the next ';' (or the end).
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
    for (size_t at = header.find(name); at != std::string_view::npos; at = header.find(name, at + 1)) {
        // Looking for "plural" in "nplurals=3; plural=..." first hits index 1, inside "nplurals";
        // the letter before it rules that hit out and the search goes on.
        if (at > 0 && std::isalnum(static_cast<unsigned char>(header[at - 1]))) continue;
        size_t pos = at + name.size();
        while (pos < header.size() && header[pos] == ' ') ++pos;
        if (pos >= header.size() || header[pos] != '=') continue;
        const size_t end = header.find(';', pos + 1);
        return header.substr(pos + 1, end == std::string_view::npos ? std::string_view::npos : end - pos - 1);
    }
    return std::nullopt;
}

}  // namespace

// The special members are defined here because unique_ptr needs the complete Node to delete it,
// and the header only declares that type.
PluralRule::PluralRule() : root_(Parser("n != 1").Whole()) {}
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::Parse(std::string_view header) {
    const std::optional<std::string_view> count = Field(header, "nplurals");
    const std::optional<std::string_view> plural = Field(header, "plural");
    if (!count || !plural) return std::nullopt;
    int forms = 0;
    for (const char c : *count) {
        if (c == ' ') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        forms = forms * 10 + (c - '0');
        // Checked after each digit, so a long run of digits is refused before forms can overflow.
        if (forms > 16) return std::nullopt;
    }
    NodePtr root = Parser(*plural).Whole();
    // Catches "nplurals=0" and an empty count, which leaves forms at 0, as well as an expression
    // that did not parse.
    if (forms < 1 || !root) return std::nullopt;
    PluralRule rule;
    rule.count_ = forms;
    rule.root_ = std::move(root);
    return rule;
}

int PluralRule::FormFor(unsigned long n) const {
    // A moved-from rule has no tree and falls back to English's. For "n%10==1 && n%100!=11 ? 0 :
    // 1", 21 gives form 0, while 11 fails the second test and gives 1.
    const unsigned long form = root_ ? root_->Eval(n) : (n != 1);
    // A result beyond the declared forms becomes form 0, so the caller gets a valid index.
    return form < static_cast<unsigned long>(count_) ? static_cast<int>(form) : 0;
}

}  // namespace engine
