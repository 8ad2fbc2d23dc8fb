#pragma once
// A compiled gettext catalogue (.mo) read whole into memory: the translation of each message (by
// context and original), its plural forms, and the header's plural rule. Plain C++ over the file's
// bytes, so it works the same wherever the game runs (no C library locale is involved).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/PluralRule.h"

namespace engine {

class MoCatalogue {
public:
    struct Entry {
        std::string context;               // empty when none
        std::string original;              // the singular
        std::string originalPlural;        // empty for a message without plural forms
        std::vector<std::string> forms;    // the translation; one per plural form
    };

    // Nothing (and the reason in `error`) when the bytes are not a catalogue.
    static std::optional<MoCatalogue> FromBytes(std::string_view bytes, std::string& error);
    static std::optional<MoCatalogue> Load(const std::filesystem::path& path, std::string& error);

    // The translation, or null when the catalogue has none (an empty translation counts as none).
    const std::string* Find(std::string_view context, std::string_view original) const;
    // The plural form for `n`, or null when the catalogue has no such message.
    const std::string* FindPlural(std::string_view context, std::string_view original, unsigned long n) const;

    const PluralRule& Plurals() const { return plurals_; }
    // Every message but the header, in the file's order.
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    static std::string Key(std::string_view context, std::string_view original);
    const Entry* Lookup(std::string_view context, std::string_view original) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
    PluralRule plurals_;
};

}  // namespace engine
