#pragma once

#include "art/ui/pane.h"

// What lies over the 3D view. Place each with At: AddPlate(screen).At(anchor::kTopLeft, {8, 8}).
namespace lanista::art {

// A see-through row, which lets the pointer by.
Box AddPlate(const Pane& pane);
// A column for what is told about the thing under the pointer. Move it with PlaceAt.
Box AddTooltip(const Pane& pane, float maxWidth = 260);

// A key of the keyboard. Gives its lettering. A key's name, such as "Space", is translated: letters want
// Verbatim, being printed the same on every keyboard.
Node<Label> AddKeyCap(const Pane& pane, const Caption& key, float size = 24);
// "[E] Interact".
Box AddKeyHint(const Pane& pane, const Caption& key, const Caption& caption);

enum class Notice : uint8_t { kWarning, kTip, kPrompt, kQuest };
struct PopUp {
  Box plate;
  Node<Image> icon;
  Node<Label> text;
};
PopUp AddPopUp(const Pane& pane, Notice kind, const Caption& caption = {});

// Holds a virtual button, and is named after it: "interactButton". The caption, if any, hangs under it.
Node<Button> AddTouchButton(const Pane& pane, const std::string& button, const Symbol& symbol,
                            float size = 56, const Caption& caption = {});
// The same look, for a handler.
Node<Button> AddRoundButton(const Pane& pane, Handler handler, const Symbol& symbol, float size = 44,
                            const Caption& caption = {});
Box AddJoystick(const Pane& pane, std::string xAxis, std::string yAxis);

}  // namespace lanista::art
