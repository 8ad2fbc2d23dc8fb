#include "game/menus/SaveNoticeToast.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/SaveNotices.h"

namespace game {

void SaveNoticeToast::Start() {
    if (_setup->toast) _setup->toast->SetActive(false);
}

void SaveNoticeToast::Update() {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Shared()) SaveNotices::RaiseForFailedWrites(*store);
    for (std::string& notice : SaveNotices::Take()) _queue.push_back(std::move(notice));

    // Shown over the menu only: in a level it would cover the grid the player is reading, so it
    // waits there and comes back with the menu.
    const MainMenuHUDManager* menu = _setup->menu.Get();
    const bool menuShown = menu && menu->MenuShown();
    if (_setup->toast) _setup->toast->SetActive(menuShown && !_shown.empty());
    if (!menuShown) return;
    if (_shown.empty()) {
        if (!_queue.empty()) ShowNext();
        return;
    }
    _left -= engine::Time::UnscaledDeltaTime();
    if (_left <= 0.0f) Dismiss();
}

void SaveNoticeToast::ShowNext() {
    _shown = std::move(_queue.front());
    _queue.pop_front();
    _left = _setup->showSeconds;
    if (_setup->message) _setup->message->SetText(_shown);
    if (_setup->toast) _setup->toast->SetActive(true);
}

void SaveNoticeToast::Dismiss() {
    _shown.clear();
    if (_setup->toast) _setup->toast->SetActive(false);
}

}  // namespace game
