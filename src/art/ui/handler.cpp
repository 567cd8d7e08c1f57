/*
 * Cuts a method's bare name out of a signature, from the marker to the first delimiter, then past
 * the last colon.
 */
#include "art/ui/handler.h"

namespace lanista::art {

std::string MethodNameIn(std::string_view signature) {
  signature.remove_prefix(signature.find("kMethod = "));
  signature = signature.substr(0, signature.find_first_of(";,]"));
  return std::string(signature.substr(signature.rfind(':') + 1));
}

}  // namespace lanista::art
