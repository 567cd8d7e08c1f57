/*
 * Prepares a scene before its widgets exist: an object with the translator and the sounds, and a
 * pane to lay the screen on. The pane carries two callbacks, one that attaches a translation to a
 * label and one that plays a click. The click reads Clips() when it runs, so the audio manager
 * must be in place before a button is pressed.
 */
#include "scenes/common/services.h"

#include "art/sound/sounds.h"
#include "art/ui/hud.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "foundation/audio_manager.h"
#include "foundation/save/save_watcher.h"
#include "foundation/text/translator.h"

namespace lanista::scenes {
namespace {

// Hands each sound to the field of the same name, where callers of PlaySfx reach it through
// Clips(). A field without a line here keeps its default, so a new sound has to be added in this
// list too.
void AddAudioManager(Object& object) {
  const art::Sounds& sounds = art::GetSounds();
  AudioManager& audio = object.Add<AudioManager>();
  // The click callback in AddServices plays through this source directly.
  audio.mySource = object.Add<AudioSource>();
  audio.bucketDrop = sounds.bucketDrop;
  audio.btnDistinct = sounds.btnDistinct;
  audio.chestClose = sounds.chestClose;
  audio.chestOpen = sounds.chestOpen;
  audio.popOpen = sounds.popOpen;
  audio.fabric1 = sounds.fabric1;
  audio.fabric2 = sounds.fabric2;
  audio.fabric3 = sounds.fabric3;
  audio.gladiatorPanelChange = sounds.gladiatorPanelChange;
  audio.inventoryChest = sounds.inventoryChest;
  audio.inventoryitemdrop = sounds.inventoryitemdrop;
  audio.inventoryTakeKnife = sounds.inventoryTakeKnife;
  audio.panelClose = sounds.panelClose;
  audio.shieldWeaponInventorySfx = sounds.shieldWeaponInventorySfx;
  audio.switchLudusManagerPanel = sounds.switchLudusManagerPanel;
  audio.takeCoin = sounds.takeCoin;
  audio.takeItem = sounds.takeItem;
  audio.warningInfo1 = sounds.warningInfo1;
  audio.warningInfo2 = sounds.warningInfo2;
  audio.waterSplash = sounds.waterSplash;
  audio.uiHover = sounds.uiHover;
  audio.buildsfx = sounds.buildsfx;
  audio.ludusManagerOpen = sounds.ludusManagerOpen;
  audio.buyItem = sounds.buyItem;
  audio.toiletOpen = sounds.toiletOpen;
  audio.toiletClose = sounds.toiletClose;
  audio.bigFart = sounds.bigFart;
  audio.metalCage = sounds.metalCage;
  audio.waterTake = sounds.waterTake;
  audio.foodTake = sounds.foodTake;
  audio.waterbuy = sounds.waterbuy;
  audio.unlock = sounds.unlock;
  audio.failure = sounds.failure;
  audio.simpleClick = sounds.simpleClick;
  audio.fishingrod = sounds.fishingrod;
  audio.endFemaleSfx = sounds.endFemaleSfx;
  audio.kissSfx = sounds.kissSfx;
  audio.diceSfx = sounds.diceSfx;
  audio.drinkSfx = sounds.drinkSfx;
  audio.drinkMedicine = sounds.drinkMedicine;
  audio.syringe = sounds.syringe;
  audio.metalOpen = sounds.metalOpen;
  audio.metalClose = sounds.metalClose;
  audio.stunsfx = sounds.stunsfx;
  audio.lifestealsfx = sounds.lifestealsfx;
  audio.attacksets = sounds.attacksets;
  audio.deads = sounds.deads;
  audio.humanhit = sounds.humanhit;
  audio.swordhitbody = sounds.swordhitbody;
  audio.swordhitshield = sounds.swordhitshield;
  audio.whoosh = sounds.whoosh;
  audio.win = sounds.win;
}

}  // namespace

art::Pane AddServices(World& world) {
  Object& services = world.Root().AddChild("Services");
  services.Add<Translator>();
  AddAudioManager(services);

  // Captures nothing, like the click below, so both can be kept in the pane and called long after
  // this function has returned.
  const auto translate = [](Label& label, std::string_view english) {
    label.Owner().Add<TxtTranslator>(english);
  };
  // Straight from the source, so that a button also ticks while the game is paused.
  const auto click = [] { Clips().mySource->PlayOneShot(Clips().simpleClick, 0.15F); };
  // The screen is added beside the services, not under them, so hiding the one leaves the other as
  // it is.
  return {world.Root().AddChild("Screen"), {translate, click}};
}

void AddSaveNotice(const art::Pane& screen) {
  const art::PopUp notice = art::AddPopUp(screen, art::Notice::kWarning);
  // The watcher sits on the screen's object and not on the notice: the plate starts hidden, and a
  // watcher on it would be hidden along with the very thing it has to show.
  SaveWatcher& watcher = screen.Owner().Add<SaveWatcher>();
  // Above the energy panel and the save banner at the foot of the estate's screen.
  watcher.saveNotice = notice.plate.At(anchor::kBottom, {0, -60}).Hidden();
  watcher.saveNoticeTxt = notice.text;
}

}  // namespace lanista::scenes
