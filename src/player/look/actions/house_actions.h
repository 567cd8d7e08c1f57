#pragma once

// The fixtures of the school and the town: chests, bed, doors and the arena's sign board.
namespace lanista {

class Object;

void OpenLudusPanel(Object& desk);
void OpenFirstChest(Object& chest);
void OpenSecondChest(Object& chest);
void ViewSignBoard(Object& board);
void GoToBed(Object& bed);
void OfferToCloseDoor(Object& door);
void UseDoor(Object& door);

}  // namespace lanista
