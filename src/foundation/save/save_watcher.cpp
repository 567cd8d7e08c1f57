/*
 * Polls the settings store once a frame for a notice about the saved game and shows its wording on
 * a panel that is hidden again after a delay of 12.
 */
#include "foundation/save/save_watcher.h"

#include "engine/core/object.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

// Advice that fits the cause: freeing space does not help a file that cannot be written.
Text WriteTroubleNotice(DiskTrouble trouble) {
  switch (trouble) {
    case DiskTrouble::kReadOnly:
      return "The game could not be saved: its file is read-only. It will keep trying."_t;
    case DiskTrouble::kUnreadable:
      return "The game could not be saved: the disk cannot be written. It will keep trying."_t;
    // Takes every trouble not named above, so a new kind gets the advice on space until it has its
    // own case.
    default:
      return "The game could not be saved. Free some space: it will keep trying."_t;
  }
}

}  // namespace

void SaveWatcher::OnFrame() {
  const SettingsStore::Notice notice = Store().TakeNotice();
  if (notice == SettingsStore::Notice::kNone) return;
  if (notice == SettingsStore::Notice::kUnreadableFileMovedAside) {
    saveNoticeTxt->SetText(Tr("The saved game could not be read. Its file was kept under another name."_t));
  } else {
    // Any notice but the two tested above ends up here and is worded by the store's current write
    // trouble.
    saveNoticeTxt->SetText(Tr(WriteTroubleNotice(Store().WriteTrouble())));
  }
  saveNotice->Show();
  CallLater([this] { saveNotice->Hide(); }, 12);
}

}  // namespace lanista
