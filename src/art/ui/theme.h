/*
 * Gives panels their common sizes, colours, lettering and plates as compile-time constants, and
 * declares the functions that build whole widget styles. Some constants are made from earlier
 * ones, as kBodyText is from kText, so their order matters, and changing one changes the styles
 * built on it.
 */
#pragma once

#include "art/kit/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

// The colours, plates and lettering that all panels share.
namespace lanista::art::theme {

// The least size of anything that a finger must hit.
constexpr float kTouch = 36;
// The default between children of rows and columns; Grid has its own, 6.
constexpr float kGap = 8;

constexpr Color kText = kParchment;
constexpr Color kMuted = Rgb(0xC2AB86);
// Marks what is lit or chosen, such as hover rims, glows and ticked boxes, besides headings.
constexpr Color kAccent = Rgb(0xF2C863);
constexpr Color kGood = Rgb(0x9CCB62);
constexpr Color kBad = Rgb(0xF07A62);
constexpr Color kInk = Rgb(0x140C08);
constexpr Color kDarkBronze = Rgb(0x6B4A26);

// For gauges.
constexpr Color kHealth = Rgb(0xC8402F);
constexpr Color kStamina = Rgb(0x7FAE45);
constexpr Color kProgress = Rgb(0xD9A23C);
constexpr Color kWater = Rgb(0x3F9BB8);
constexpr Color kSickness = Rgb(0x9560B0);

constexpr TextStyle kTitleText{
    .size = 22, .color = Rgb(0xFFEFC4), .face = Face::kTitle, .align = anchor::kCenter, .shadow = kInk};
constexpr TextStyle kHeadingText{.size = 18, .color = kAccent, .face = Face::kBold, .shadow = kInk};
constexpr TextStyle kBodyText{.size = 16, .color = kText, .balance = true};
constexpr TextStyle kNoteText{.size = 14, .color = kMuted, .balance = true};
// Does not wrap, so a number stays in one piece.
constexpr TextStyle kValueText{
    .size = 16, .color = Rgb(0xFFF4DA), .face = Face::kBold, .shadow = kInk, .wrap = false};
constexpr TextStyle kButtonText{
    .size = 16, .color = Rgb(0xFFF4DA), .face = Face::kBold, .align = anchor::kCenter, .shadow = kInk};

// Has no border of its own: AddWindow lays a rim picture over it, and DropdownList adds a border
// to its copy.
constexpr Fill kPanel{.color = Rgb(0x36261C),
                      .bottom = Rgb(0x221711),
                      .radius = 6,
                      .shadow = 18,
                      .shadowColor = {0, 0, 0, 120}};
constexpr Fill kCard{
    .color = Rgb(0x463224), .bottom = Rgb(0x39281D), .radius = 5, .border = 1, .borderColor = Rgb(0x5E4429)};
// Darker at the top than at the bottom, which makes it look sunk. It also serves resting tabs,
// disabled cells, tick boxes and text fields.
constexpr Fill kWell{
    .color = Rgb(0x150D09), .bottom = Rgb(0x1F150F), .radius = 5, .border = 1, .borderColor = Rgb(0x4C3620)};
constexpr Fill kPlate{.color = kUmber.WithAlpha(0.86F),
                      .bottom = kInk.WithAlpha(0.86F),
                      .radius = 7,
                      .border = 1,
                      .borderColor = kBronze.WithAlpha(0.8F),
                      .shadow = 4,
                      .shadowColor = {0, 0, 0, 70}};

// The default radius matches cards and wells. Half the button's side gives a circle: a window's
// close button passes 18 for 36.
ButtonStyle PrimaryButton(float radius = 5);
ButtonStyle SecondaryButton(float radius = 5);
// Nearly white, for the buttons that the game colours with SetTint.
ButtonStyle PaleButton(float radius = 5);
ButtonStyle CardButton();
ButtonStyle CellButton();
ButtonStyle TabButton();
// Round and see-through, over the 3D view.
ButtonStyle TouchButton();
SliderStyle Gauge(Color color);
SliderStyle HandledSlider();
ToggleStyle TickBox();
DropdownStyle DropdownList();
InputFieldStyle TextField();

}  // namespace lanista::art::theme
