/*
 * Assembles the styles of buttons, sliders, toggles, lists and fields from the shared palette.
 * Raised, Sunk and Glowing shape a single plate, Solid combines them into the states of a button,
 * and several public functions choose its colours or replace single states of what it returns.
 * Styles are returned by value, so changing one leaves the others alone.
 */
#include "art/ui/theme.h"

namespace lanista::art::theme {
namespace {

constexpr Color kGreyed{165, 160, 155, 200};

// Lighter at the top than at the bottom, as if lit from above. Sunk turns the gradient round and
// sets no shadow, which makes a pressed button look pushed in.
Fill Raised(Color color, Color rim, float radius) {
  return {.color = color.Shaded(1.18F),
          .bottom = color.Shaded(0.74F),
          .radius = radius,
          .border = 1.25F,
          .borderColor = rim,
          .shadow = 3};
}

Fill Sunk(Color color, Color rim, float radius) {
  return {.color = color.Shaded(0.5F),
          .bottom = color.Shaded(0.78F),
          .radius = radius,
          .border = 1.25F,
          .borderColor = rim};
}

// Keeps the colours and radius but overrides border and shadow, so the rim given to Raised has no
// effect on a plate that passes through here.
Fill Glowing(Fill fill) {
  fill.border = 2;
  fill.borderColor = kAccent;
  fill.shadow = 5;
  fill.shadowColor = kAccent.WithAlpha(0.45F);
  return fill;
}

// The disabled look ignores both colours, so red and brown buttons grey out alike.
ButtonStyle Solid(Color color, Color rim, float radius) {
  return {.normal = {Raised(color, rim, radius)},
          .hover = {Raised(color.Shaded(1.2F), kAccent, radius)},
          .pressed = {Sunk(color, kAccent, radius), kWhite.Shaded(0.85F), {0, 1.5F}},
          .chosen = {Glowing(Raised(Mix(color, kBronze, 0.4F), rim, radius))},
          .disabled = {{.color = Rgb(0x35302C), .radius = radius, .border = 1, .borderColor = Rgb(0x4B453F)},
                       kGreyed}};
}

}  // namespace

ButtonStyle PrimaryButton(float radius) { return Solid(kWallRed, Rgb(0xCF9A4E), radius); }
ButtonStyle SecondaryButton(float radius) { return Solid(Rgb(0x5A412B), Rgb(0x9A6F38), radius); }
ButtonStyle PaleButton(float radius) { return Solid(Rgb(0xD8D8D8), kWhite, radius); }

ButtonStyle CardButton() {
  ButtonStyle style = Solid(Rgb(0x443022), kDarkBronze, kCard.radius);
  // Only the fill changes; the rest of the chosen state stays as Solid made it.
  style.chosen.fill = Glowing(Raised(Rgb(0x64391F), kAccent, kCard.radius));
  return style;
}

// Lighter than the panel, or leather and wood would be lost in it.
ButtonStyle CellButton() {
  const Fill rest{
      .color = Rgb(0x5C4B3A), .bottom = Rgb(0x8A765A), .radius = 5, .border = 1, .borderColor = kDarkBronze};
  // Starts from the resting plate, so that only the lower colour and the rim differ.
  Fill lit = rest;
  lit.bottom = Rgb(0xB59A6C);
  lit.borderColor = kAccent;
  return {.normal = {rest},
          .hover = {lit},
          .pressed = {lit, kWhite, {0, 1.5F}},
          .chosen = {Glowing(lit)},
          .disabled = {kWell, kGreyed}};
}

ButtonStyle TabButton() {
  ButtonStyle style = SecondaryButton();
  // A resting tab is sunk and the chosen one stands out; the other states remain those of a
  // secondary button.
  style.normal = {kWell, kWhite.Shaded(0.78F)};
  style.chosen = {Raised(Rgb(0x8A5E28), kAccent, 5)};
  return style;
}

ButtonStyle TouchButton() {
  constexpr float kRound = 200;
  const Fill rest{.color = kUmber.WithAlpha(0.55F),
                  .bottom = kInk.WithAlpha(0.65F),
                  .radius = kRound,
                  .border = 2,
                  .borderColor = kBronze.WithAlpha(0.9F)};
  return {.normal = {rest},
          .pressed = {Glowing(Sunk(kWallRed.Shaded(1.3F), kAccent, kRound)), kWhite, {0, 1.5F}},
          .disabled = {{.color = kInk.WithAlpha(0.3F), .radius = kRound}, kGreyed}};
}

SliderStyle Gauge(Color color) {
  return {
      .track = {.color = kInk, .bottom = Rgb(0x261A12), .radius = 4, .border = 1, .borderColor = kDarkBronze},
      .bar = {.color = color.Shaded(1.15F),
              .bottom = color.Shaded(0.68F),
              .radius = 4,
              .border = 1,
              .borderColor = color.Shaded(0.5F)}};
}

SliderStyle HandledSlider() {
  SliderStyle style = Gauge(kProgress);
  // A radius of 11 on a handle of 22 by 22 makes a circle.
  style.handle = Raised(kParchment.Shaded(0.9F), kDarkBronze, 11);
  style.trackHeight = 9;
  style.handleSize = {22, 22};
  return style;
}

ToggleStyle TickBox() {
  // TextField borrows this plate for its resting state, so a change shows there too.
  Fill off = kWell;
  off.borderColor = kBronze;
  return {.off = off, .on = Raised(kWallRed, kAccent, 5), .tick = kText};
}

DropdownStyle DropdownList() {
  Fill list = kPanel;
  list.border = 1;
  list.borderColor = kBronze;
  return {.box = SecondaryButton(),
          .text = kBodyText,
          .list = list,
          .option = {.hover = {{.color = Rgb(0x5A412B), .radius = 4}},
                     .chosen = {{.color = kWallRed, .radius = 4}}}};
}

InputFieldStyle TextField() {
  return {.normal = TickBox().off, .focused = Glowing(kWell), .text = {.size = 18, .color = kText}};
}

}  // namespace lanista::art::theme
