#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lanista {

// A value of a TOML file. Whatever is missing or of the wrong type throws an error naming the file and line.
//   const DataNode prices = DataNode::Load(AssetPath("data/prices.toml"));
//   const float milk = prices["milkPrice"].AsFloat();
class DataNode {
 public:
  static DataNode Load(const std::string& path);

  const DataNode& operator[](std::string_view key) const;
  const DataNode* Find(std::string_view key) const;
  // The elements of an array, or the entries of a table.
  const std::vector<DataNode>& Items() const;
  // Its key in the table that holds it.
  const std::string& Key() const { return key_; }

  int AsInt() const;
  float AsFloat() const;
  const std::string& AsString() const;
  // Zero for a key that is left out.
  float OptionalFloat(std::string_view key) const;

  // Catches a misspelt key, which would otherwise just be passed over.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  friend struct DataReader;

  template <class T>
  const T& As(const char* expected) const;

  std::variant<std::monostate, double, std::string, std::vector<DataNode>> value_;
  std::string key_;
  std::shared_ptr<const std::string> file_;
  int line_ = 0;
};

}  // namespace lanista
