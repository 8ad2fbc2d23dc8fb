/*
 * Turns the bytes of a compiled catalogue into entries that can be looked up by context and
 * singular text. Load reads a file and passes its bytes to FromBytes, which checks the magic
 * number and header, then walks two parallel tables of (length, offset) pairs, one for originals
 * and one for translations. Reader bounds-checks what it reads, and the strings kept are copied
 * out, so the input may go away afterwards. Find and FindPlural both go through Lookup, which must
 * build its key exactly as the loader did.
 */
#include "engine/i18n/MoCatalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x950412de;
// The same number as read from a file written in the opposite byte order; seeing it tells
// FromBytes to swap every later word.
constexpr uint32_t kMagicSwapped = 0xde120495;

uint32_t Swap(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24); }

class Reader {
public:
    Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
    bool Word(size_t offset, uint32_t& out) const {
        if (offset + 4 > bytes_.size()) return false;
        uint32_t v = 0;
        // Assembled as little-endian whatever the host's own order. The cast to unsigned char
        // matters where char is signed: a byte such as 0xde would otherwise sign-extend and set
        // all the higher bits.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[offset + i])) << (8 * i);
        out = swapped_ ? Swap(v) : v;
        return true;
    }
    // The string a (length, offset) pair at `table + 8 * index` describes.
    bool String(uint32_t table, uint32_t index, std::string_view& out) const {
        uint32_t length = 0, offset = 0;
        if (!Word(size_t{table} + size_t{index} * 8, length) || !Word(size_t{table} + size_t{index} * 8 + 4, offset)) return false;
        if (size_t{offset} + length > bytes_.size()) return false;
        // A view into the input, not a copy, so it is good only while those bytes live.
        out = bytes_.substr(offset, length);
        return true;
    }

private:
    std::string_view bytes_;
    bool swapped_;
};

// "coin\0coins" gives {"coin", "coins"}. Empty input still gives one empty string, so callers may
// use element 0 unchecked.
std::vector<std::string> SplitNul(std::string_view s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = s.find('\0'); at != std::string_view::npos; at = s.find('\0', start)) {
        parts.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(s.substr(start));
    return parts;
}

}  // namespace

// Context "menu" and text "Open" give "menu\x04Open", while no context gives plain "Open", so the
// two never share an index slot.
std::string MoCatalogue::Key(std::string_view context, std::string_view original) {
    std::string key;
    if (!context.empty()) {
        key.append(context);
        key.push_back('\x04');
    }
    key.append(original);
    return key;
}

std::optional<MoCatalogue> MoCatalogue::FromBytes(std::string_view bytes, std::string& error) {
    uint32_t magic = 0;
    if (!Reader(bytes, false).Word(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
        error = "not a compiled catalogue (no .mo magic number)";
        return std::nullopt;
    }
    const Reader read(bytes, magic == kMagicSwapped);
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!read.Word(4, revision) || !read.Word(8, count) || !read.Word(12, originals) || !read.Word(16, translations)) {
        error = "the catalogue's header is cut short";
        return std::nullopt;
    }
    // The major revision is the upper 16 bits: 0 and 1 are accepted with any minor number, while
    // 0x00020000 is major 2 and refused.
    if ((revision >> 16) > 1) {
        error = fmt::format("catalogue revision {} is newer than this reader", revision >> 16);
        return std::nullopt;
    }
    MoCatalogue catalogue;
    catalogue.entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!read.String(originals, i, original) || !read.String(translations, i, translation)) {
            error = fmt::format("message {} lies outside the file", i);
            return std::nullopt;
        }
        if (original.empty()) {
            // The header: only its plural rule matters here.
            if (const size_t at = translation.find("Plural-Forms:"); at != std::string_view::npos) {
                // 13 is the length of "Plural-Forms:". When no newline follows, the count comes
                // out huge and substr clamps it to the end of the text.
                const std::string_view line = translation.substr(at + 13, translation.find('\n', at) - at - 13);
                // A header without this field keeps the default n != 1 rule. An unreadable rule
                // fails the whole load, because the forms could not be chosen correctly.
                if (std::optional<PluralRule> rule = PluralRule::Parse(line)) {
                    catalogue.plurals_ = std::move(*rule);
                } else {
                    error = fmt::format("the plural rule '{}' cannot be read", line);
                    return std::nullopt;
                }
            }
            continue;
        }
        Entry entry;
        // The context comes off before the split, so the first part left is the bare singular.
        if (const size_t eot = original.find('\x04'); eot != std::string_view::npos) {
            entry.context = std::string(original.substr(0, eot));
            original.remove_prefix(eot + 1);
        }
        std::vector<std::string> originalsOf = SplitNul(original);
        entry.original = std::move(originalsOf[0]);
        if (originalsOf.size() > 1) entry.originalPlural = std::move(originalsOf[1]);
        entry.forms = SplitNul(translation);
        // The key and the position are taken before the entry is moved into the vector. emplace
        // keeps the first of two equal keys, so a later duplicate is listed in Entries() but not
        // found by lookup.
        catalogue.index_.emplace(Key(entry.context, entry.original), catalogue.entries_.size());
        catalogue.entries_.push_back(std::move(entry));
    }
    return catalogue;
}

std::optional<MoCatalogue> MoCatalogue::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("'{}' cannot be read", path.string());
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::optional<MoCatalogue> catalogue = FromBytes(bytes, error);
    if (!catalogue) error = fmt::format("'{}': {}", path.string(), error);
    return catalogue;
}

const MoCatalogue::Entry* MoCatalogue::Lookup(std::string_view context, std::string_view original) const {
    const auto it = index_.find(Key(context, original));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const std::string* MoCatalogue::Find(std::string_view context, std::string_view original) const {
    const Entry* entry = Lookup(context, original);
    if (!entry || entry->forms.empty() || entry->forms[0].empty()) return nullptr;
    return &entry->forms[0];
}

// Only the singular is part of the key; the rule then picks the form. A catalogue holding fewer
// forms than its rule can ask for gives null here, and so does an empty form.
const std::string* MoCatalogue::FindPlural(std::string_view context, std::string_view original, unsigned long n) const {
    const Entry* entry = Lookup(context, original);
    if (!entry) return nullptr;
    const size_t form = static_cast<size_t>(plurals_.FormFor(n));
    if (form >= entry->forms.size() || entry->forms[form].empty()) return nullptr;
    return &entry->forms[form];
}

}  // namespace engine
