#pragma once

// The wares on the sellers' tables, and the player's own market cart.
namespace lanista {

class Object;

void ShowWare(Object& ware);
void BuyWare(Object& ware);
void OpenMarketCart(Object& cart);

}  // namespace lanista
