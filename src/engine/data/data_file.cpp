/*
 * Copies a parsed TOML document into a tree of DataNode values and hands them out with their types
 * checked. Load parses the file and lets DataReader build the tree, which keeps no link to the
 * parser's nodes. Typed reads go through As and lookups through Items, so a wrong type ends in
 * Fail with the node's own file and line.
 */
#include "engine/data/data_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <toml++/toml.h>

namespace lanista {

struct DataReader {
  // Recurses into tables and arrays; array elements get an empty key. A boolean or a date matches
  // no branch and stays a monostate, so reading it as a number, text or list throws.
  DataNode Read(const toml::node& source, std::string_view key) const {
    DataNode node;
    node.key_ = key;
    node.file_ = file;
    node.line_ = int(source.source().begin.line);
    if (const toml::table* table = source.as_table()) {
      auto& items = node.value_.emplace<std::vector<DataNode>>();
      for (const auto& [name, value] : *table) items.push_back(Read(value, name.str()));
    } else if (const toml::array* array = source.as_array()) {
      auto& items = node.value_.emplace<std::vector<DataNode>>();
      for (const toml::node& value : *array) items.push_back(Read(value, {}));
    } else if (source.is_number()) {
      node.value_ = source.value_or(0.0);
    } else if (source.is_string()) {
      node.value_ = source.as_string()->get();
    }
    return node;
  }

  std::shared_ptr<const std::string> file;
};

DataNode DataNode::Load(const std::string& path) {
  try {
    return DataReader{std::make_shared<const std::string>(path)}.Read(toml::parse_file(path), {});
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(path + ":" + std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
  }
}

template <class T>
const T& DataNode::As(const char* expected) const {
  const T* value = std::get_if<T>(&value_);
  if (!value) Fail("expected " + std::string(expected) + (key_.empty() ? "" : " for " + key_));
  return *value;
}

const DataNode& DataNode::operator[](std::string_view key) const {
  const DataNode* node = Find(key);
  if (!node) Fail(std::string(key) + " is missing");
  return *node;
}

// The result points into this node, which must outlive it. On a number or a text, Items throws, so
// null is not returned.
const DataNode* DataNode::Find(std::string_view key) const {
  for (const DataNode& item : Items()) {
    if (item.key_ == key) return &item;
  }
  return nullptr;
}

const std::vector<DataNode>& DataNode::Items() const {
  return As<std::vector<DataNode>>("a list or a table");
}

int DataNode::AsInt() const {
  const double value = As<double>("a whole number");
  // Integers are stored as doubles too, so 3.0 passes as 3 and 2.5 fails. The 2e9 limit lies below
  // the largest int and keeps the cast in range.
  if (value != std::trunc(value) || std::abs(value) > 2e9) Fail("expected a whole number");
  return int(value);
}

float DataNode::AsFloat() const {
  const double value = As<double>("a number");
  // Negated so that NaN, which compares false, fails as well.
  if (!(std::abs(value) < 1e30)) Fail("the number is out of range");
  return float(value);
}

const std::string& DataNode::AsString() const { return As<std::string>("a text"); }

float DataNode::OptionalFloat(std::string_view key) const {
  const DataNode* node = Find(key);
  return node ? node->AsFloat() : 0;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const DataNode& item : Items()) {
    if (std::find(keys.begin(), keys.end(), item.key_) == keys.end())
      item.Fail(item.key_ + " is not known here");
  }
}

void DataNode::Fail(const std::string& problem) const {
  throw std::runtime_error(*file_ + ":" + std::to_string(line_) + ": " + problem);
}

}  // namespace lanista
