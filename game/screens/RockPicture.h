#pragma once
// A rock skin's picture on an interface image, by the skin's sprite name: the rock rendered from its
// own meshes and materials (PaintRockPictures), or a plain grey ball for a name with no picture. The
// name stays readable so screens and tests know which rock is shown.

#include <string>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "game/progression/PlayerSkin.h"

namespace engine {
class Image;
}

namespace game {

class SkinManager;

class RockPicture : public engine::Component {
public:
    // The image's RockPicture, added when it has none.
    static RockPicture& On(engine::Image& image);

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(const std::string& sprite);

private:
    std::string _sprite;
};

// Keeps its image showing the rock in use: the picture follows each change of skin, so the level
// HUD's customize button and the level-complete card show the rock the player rolls.
class CurrentRockPicture : public engine::Component {
public:
    // Without skins the image keeps whatever it shows.
    explicit CurrentRockPicture(SkinManager* skins);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    engine::Optional<SkinManager> _skins;
    int _shownSkin = -1;
};

// Renders every skin's rock (its template's meshes, as the level shows it) into the interface's
// picture store under the skin's sprite name; names already painted are kept.
void PaintRockPictures(const std::vector<PlayerSkin>& skins);

}  // namespace game
