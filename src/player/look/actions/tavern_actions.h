#pragma once

// The tavern's hostesses and its dice table.
namespace lanista {

class Object;

void RegardHostess(Object& hostess);
void BookHostess(Object& hostess);
void RegardDiceTable(Object& table);

}  // namespace lanista
