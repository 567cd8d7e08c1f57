/*
 * Actions on farm animals and relatives, which must carry Cow or FamilyMember.
 */
#pragma once

namespace lanista {

class Object;

void ShowAnimalCard(Object& animal);
void Harvest(Object& animal);
void TalkToFamily(Object& member);

}  // namespace lanista
