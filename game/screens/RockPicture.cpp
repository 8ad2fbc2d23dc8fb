#include "game/screens/RockPicture.h"

#include <future>
#include <system_error>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPortrait.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureStore.h"
#include "engine/ui/UiFactory.h"
#include "game/progression/SkinManager.h"

namespace game {
namespace {

void CollectParts(engine::Transform& transform, const glm::mat4& view, std::vector<engine::PortraitPart>& parts) {
    for (const engine::MeshRenderer* renderer : transform.GetSceneObject().GetComponents<engine::MeshRenderer>()) {
        const engine::Material* material = renderer->SharedMaterial().get();
        if (!renderer->GetMesh() || !material) continue;
        const glm::vec4 emission = material->Emission();
        parts.push_back(
            {renderer->GetMesh(), view * transform.LocalToWorld(), material->Color(), glm::vec3(emission) * emission.a});
    }
    for (engine::Transform* child : transform.Children()) CollectParts(*child, view, parts);
}

// The rock a little turned towards the viewer, so its top and one side show as well as its face.
glm::mat4 PortraitView() {
    const glm::mat4 tilt = glm::rotate(glm::mat4(1.0f), glm::radians(-24.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::rotate(tilt, glm::radians(28.0f), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

RockPicture& RockPicture::On(engine::Image& image) {
    if (RockPicture* picture = image.GetComponent<RockPicture>()) return *picture;
    return *image.GetSceneObject().AddComponent<RockPicture>();
}

void RockPicture::SetSprite(const std::string& sprite) {
    _sprite = sprite;
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    if (engine::PictureStore::Shared().Has(sprite)) {
        image->SetPicture(sprite);
        image->SetColor(engine::Color(1.0f));
        image->SetOutline(0.0f, engine::Color(0.0f));
        return;
    }
    const engine::Color grey{0.55f, 0.55f, 0.55f, 1.0f};
    image->SetShape(engine::ImageShape::Circle);
    image->SetColor(grey);
    image->SetOutline(8.0f, engine::Darker(grey, 0.35f));
}

CurrentRockPicture::CurrentRockPicture(SkinManager* skins) : _skins(skins) {}

void CurrentRockPicture::OnEnable() { Show(); }

// One comparison a frame while shown; the skin changes in the shop, over the level or in the menu.
void CurrentRockPicture::Update() {
    const SkinManager* skins = _skins.Get();
    if (skins && skins->CurrentSkinID() != _shownSkin) Show();
}

void CurrentRockPicture::Show() {
    const SkinManager* skins = _skins.Get();
    auto* image = GetComponent<engine::Image>();
    if (!skins || !image || skins->GetSkinCount() == 0) return;
    _shownSkin = skins->CurrentSkinID();
    RockPicture::On(*image).SetSprite(skins->GetSkinSprite(_shownSkin));
}

void PaintRockPictures(const std::vector<PlayerSkin>& skins) {
    engine::PictureStore& store = engine::PictureStore::Shared();
    engine::PortraitSettings settings;
    settings.size = engine::PictureStore::kCell;
    struct Job {
        std::string sprite;
        std::future<std::vector<uint8_t>> pixels;
    };
    std::vector<Job> jobs;
    for (const PlayerSkin& skin : skins) {
        if (store.Has(skin.ButtonSprite()) || !skin.RockObject()) continue;
        // The rock is built in a scene of its own that never runs, so nothing of it wakes or shows.
        engine::Scene scratch("RockPortrait");
        std::vector<engine::PortraitPart> parts;
        {
            engine::Scene::BuildScope hold(scratch);
            engine::SceneObject* rock = skin.RockObject()(scratch);
            if (rock) CollectParts(rock->GetTransform(), PortraitView(), parts);
            if (rock) scratch.DestroyImmediate(rock);
        }
        if (parts.empty()) {
            engine::Log::Warningf("Rock skin \"{}\" has no meshes to picture", skin.ButtonSprite());
            continue;
        }
        // The drawing itself needs nothing of the scene (the parts hold their meshes), so the rocks
        // are drawn side by side on worker threads while the next ones are collected.
        auto draw = [parts = std::move(parts), settings] { return engine::RenderPortrait(parts, settings); };
        try {
            jobs.push_back({skin.ButtonSprite(), std::async(engine::kWorkerLaunch, std::move(draw))});
        } catch (const std::system_error&) {
            jobs.push_back({skin.ButtonSprite(), std::async(std::launch::deferred, std::move(draw))});
        }
    }
    for (Job& job : jobs) store.Set(job.sprite, job.pixels.get());
}

}  // namespace game
