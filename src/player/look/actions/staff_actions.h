#pragma once

// The staff open their own panel while they are free, and their contract while they are for hire.
namespace lanista {

class Object;

void TalkToArchitect(Object& person);
void TalkToDoctore(Object& person);
void TalkToBlacksmith(Object& person);
void TalkToTrader(Object& person);
void TalkToBandit(Object& person);
void TalkToMediscus(Object& person);

}  // namespace lanista
