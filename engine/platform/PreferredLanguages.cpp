#include "engine/platform/PreferredLanguages.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

void AppendList(std::vector<std::string>& out, const std::string& list) {
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = list.find(':', start);
        std::string item = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!item.empty()) out.push_back(std::move(item));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

#ifdef __EMSCRIPTEN__
// navigator.languages (or navigator.language) joined with ':' into `out`; the length it needed.
EM_JS(int, BrowserLanguages, (char* out, int size), {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    var joined = list.join(":");
    stringToUTF8(joined, out, size);
    return lengthBytesUTF8(joined);
});
#else
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
#endif

}  // namespace

std::vector<std::string> PreferredLanguagesFrom(const std::string& language, const std::string& lcAll,
                                                const std::string& lcMessages, const std::string& lang) {
    std::vector<std::string> out;
    // LANGUAGE is the player's own ordered list and comes first even under a "C" locale, so a player
    // (or a test) can say LANGUAGE=de without setting up a German locale.
    AppendList(out, language);
    // The first of the locale variables that is set decides the messages' locale.
    for (const std::string* value : {&lcAll, &lcMessages, &lang}) {
        if (!value->empty()) {
            out.push_back(*value);
            break;
        }
    }
    return out;
}

std::vector<std::string> PreferredLanguages() {
#ifdef __EMSCRIPTEN__
    std::vector<std::string> out;
    char joined[512] = {};
    if (BrowserLanguages(joined, static_cast<int>(sizeof joined)) > 0) AppendList(out, joined);
    return out;
#else
    return PreferredLanguagesFrom(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
#endif
}

}  // namespace engine
