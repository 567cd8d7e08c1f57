#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lanista::art {

// What a button does, and the name that scripts know it by. With no name it takes that of the Wire it is
// assigned to.
struct Handler {
  std::string name{};
  std::function<void()> action{};
};

// "Buy", from a signature that holds "kMethod = &Shop::Buy".
std::string MethodNameIn(std::string_view signature);

// A handler named after the method it calls: Call<&Shop::BuyButton>(shop), Call<&Shop::Choose>(shop, 3).
template <auto kMethod, class Target, class... Args>
Handler Call(Target& target, Args... args) {
  return {MethodNameIn(__PRETTY_FUNCTION__), [&target, args...] { (target.*kMethod)(args...); }};
}

}  // namespace lanista::art
