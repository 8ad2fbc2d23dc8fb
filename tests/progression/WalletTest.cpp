// The wallet's refusals: a price it cannot pay changes nothing, neither on screen nor in the store.

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "game/progression/Wallet.h"

namespace {

class WalletScene : public progressiontests::ProgressionScene {
protected:
    // Writes the balance to the store before the wallet exists, so each case starts from its own
    // amount whatever the previous one left.
    game::Wallet& Make(int balance) {
        store.SetInt("Coin", balance);
        const engine::Scene::BuildScope build(scene());
        auto* wallet = scene().CreateObject("Wallet")->AddComponent<game::Wallet>();
        wallet->Configure({.save = scene().FindObjectOfType<game::SaveManager>(true)});
        wallet->ShowBalanceOn([this](int coins) { shown = coins; });
        return *wallet;
    }
    // No case has a balance of -1, so this value means the callback has not run.
    int shown = -1;
};

TEST_F(WalletScene, APriceItCannotPayIsRefusedWholeAndOneItCanIsSavedAtOnce) {
    const struct {
        const char* name;
        int balance;
        int price;
        bool paid;
        int after;
    } cases[] = {
        {"short by one", 99, 100, false, 99},
        {"a price below 0 would be a gift", 50, -20, false, 50},
        {"exactly the balance", 100, 100, true, 0},
        {"less than the balance", 250, 100, true, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before Make, so a refused case also proves that building the wallet and
        // registering the callback report nothing.
        shown = -1;
        game::Wallet& wallet = Make(c.balance);
        EXPECT_EQ(wallet.Pay(c.price), c.paid);
        EXPECT_EQ(wallet.Balance(), c.after);
        EXPECT_EQ(store.GetInt("Coin", -1), c.after);
        EXPECT_EQ(shown, c.paid ? c.after : -1) << "the counters change only with the balance";
        // Removes this case's wallet before the next is built, so two never share the store and
        // the shown value.
        engine::DestroyImmediate(&wallet.GetSceneObject());
    }
}

}  // namespace
