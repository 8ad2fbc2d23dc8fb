/*
 * Keeps one program-wide list of icon entries indexed by icon id, seeded with the standard icons.
 * RegisterIcon writes an application's entry into its slot, while RegisteredIcons and IconName
 * read the list; each takes the same mutex.
 */
#include "engine/ui/IconRegistry.h"

#include <cstdio>
#include <mutex>

#include "engine/ui/StandardIcons.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<IconEntry> entries = StandardIcons();
};

Registry& TheRegistry() {
    // Built on the first call, so registration works however early it comes in start-up.
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterIcon(Icon icon, std::string name, IconPaint paint) {
    const int id = static_cast<int>(icon);
    if (id < static_cast<int>(Icon::FirstAppIcon)) {
        std::fprintf(stderr, "engine: icon %d (%s) is the engine's own; not replaced\n", id, name.c_str());
        return;
    }
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Ids may arrive in any order; the slots skipped over stay empty, with no name and a null
    // painter.
    if (registry.entries.size() <= static_cast<size_t>(id)) registry.entries.resize(static_cast<size_t>(id) + 1);
    IconEntry& entry = registry.entries[static_cast<size_t>(id)];
    if (entry.paint && entry.paint != paint) std::fprintf(stderr, "engine: icon %d (%s) painted anew\n", id, name.c_str());
    entry = IconEntry{std::move(name), paint};
}

std::vector<IconEntry> RegisteredIcons() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // The copy is made under the lock, so later registrations do not change a list already handed
    // out.
    return registry.entries;
}

const char* IconName(Icon icon) {
    // Names are for messages; the registry's strings live as long as the program.
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const size_t i = static_cast<size_t>(icon);
    if (static_cast<int>(icon) < 0 || i >= registry.entries.size() || registry.entries[i].name.empty()) return "None";
    return registry.entries[i].name.c_str();
}

}  // namespace engine
