// The window manager's hosting of the shop.
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;

// The shop fills this holder when it lands; until then it is empty and hidden.
void WindowClass::createShopWindow() {
    shop_window = std::make_shared<pf::Container>();
    shop_window->visible = false;
    shop_window->x = layerWidth() / 2 - 250;
    shop_window->y = -5;
    addChild(shop_window);
}
