#pragma once
// The settings screen's language choice: every language the game speaks, each named in itself. A
// choice is saved and used at once; the texts on screen read their words again in it.

#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"

namespace engine {
class Dropdown;
}

namespace game {

class SaveManager;

class LanguageSettings : public engine::Component {
public:
    struct Setup {
        engine::Ref<engine::Dropdown> languageDropdown;  // options in Translations::Languages() order
        engine::Required<SaveManager> save;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void OnLanguageChosen(int index);

protected:
    void Start() override;

private:
    engine::Configured<Setup> _setup;
};

}  // namespace game
