#include "foundation/save/save_watcher.h"

#include "engine/core/object.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "foundation/text/text.h"

namespace lanista {

void SaveWatcher::OnFrame() {
  const SettingsStore::Notice notice = Store().TakeNotice();
  if (notice == SettingsStore::Notice::kNone) return;
  if (notice == SettingsStore::Notice::kUnreadableFileMovedAside) {
    saveNoticeTxt->SetText(Tr("The saved game could not be read. Its file was kept under another name."_t));
  } else if (Store().WriteTrouble() == DiskTrouble::kReadOnly) {
    saveNoticeTxt->SetText(Tr("The game could not be saved: its file is read-only. It will keep trying."_t));
  } else {
    saveNoticeTxt->SetText(Tr("The game could not be saved. Free some space: it will keep trying."_t));
  }
  saveNotice->Show();
  CallLater([this] { saveNotice->Hide(); }, 12);
}

}  // namespace lanista
