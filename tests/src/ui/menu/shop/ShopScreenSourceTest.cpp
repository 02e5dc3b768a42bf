// The event player's source of the scene's shop screen: the registered one finds the active screen;
// without it there is none.
#include "event/player/ShopScreenSource.h"

#include "ui/menu/shop/ShopScreen.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace shop_screen_source_test {

using namespace engine;
using namespace orvane;

TEST(ShopScreenSource, TheRegisteredSourceFindsTheActiveShopScreenAndNoneWithoutIt) {
    EXPECT_FALSE(ShopScreenSource::Find()) << "no screen in the scene";
    const Ref<GameObject> inactive = GameObject::Create("InactiveShop");
    inactive->SetActive(false);
    inactive->AddComponent<ShopScreen>();
    EXPECT_FALSE(ShopScreenSource::Find()) << "an inactive screen is not found";
    const Ref<ShopScreen> shop = GameObject::Create("Shop")->AddComponent<ShopScreen>();
    EXPECT_EQ(ShopScreenSource::Find(), shop);

    ShopScreenSource::Source* const registered = ShopScreenSource::Set(nullptr);
    struct Restore {
        ShopScreenSource::Source* source;
        ~Restore() { ShopScreenSource::Set(source); }
    } restore{registered};
    EXPECT_FALSE(ShopScreenSource::Find());
}

}  // namespace shop_screen_source_test
