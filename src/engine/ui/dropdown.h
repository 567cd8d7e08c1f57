#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace lanista {

class Label;

struct DropdownStyle {
  ButtonStyle box{};
  TextStyle text{};
  Fill list{};
  ButtonStyle option{};
};

// One choice from a list that opens over everything else. Its rows are named Option1, Option2 and so on.
class Dropdown : public Button {
 public:
  explicit Dropdown(const DropdownStyle& style = {}, const Layout& layout = {});

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  // Keeps the index within the options, and calls onChanged when it moves.
  void SetValue(int index);
  void SetValueSilently(int index);

  void OnCreated() override;
  void OnDisabled() override;

  std::function<void(int)> onChanged;

 protected:
  void OnRelease(bool clicked) override;
  void Paint(Painter& painter) override;

 private:
  void Open();
  void AddOption(Object& list, int index);
  void Close();

  DropdownStyle style_;
  std::vector<std::string> options_;
  int value_ = 0;
  Label* shown_ = nullptr;
  Ref<Object> popup_;
};

}  // namespace lanista
