#include "project/ShippedMaterial.h"

#include "components/choosers/QivOpenDlg.h"
#include "foundation/files/Locations.h"
#include "platform/Paths.h"
#include "toolkit/graphics/PictureFilter.h"

namespace {

const QString IconGroup = "Sonstige Bilder";
const QStringList PictureGroups = {"Hintergründe", "Rahmen", "Schalter fest", "Schalter", IconGroup};
const QStringList SoundGroups = {"Musik", "Sound"};

void Offer(TQivOpenDlg& dialog, const QStringList& groups, const QString& mask) {
    dialog.ShippedFilterMask = mask;
    for (const QString& group : groups) {
        const QString folder = SoundGroups.contains(group) ? "Material\\" : "Material\\Oberfläche\\";
        dialog.ShippedDirs.SetValue(group, ToNativePath(AppFilePath(folder + group)));
    }
}

} // namespace

void SetFilterOpenPicDlg(TQivOpenDlg& dialog, bool setUserFilter) {
    if (setUserFilter)
        dialog.SetUserFilter(PictureFilter());
    Offer(dialog, PictureGroups, "*.bmp;*.ico;*.jpg;*.png");
}

void OfferMaterialForUserFilter(TQivOpenDlg& dialog) {
    const QString& filter = dialog.UserFilter();
    dialog.ShippedDirs.Clear();
    if (filter.contains("*.png"))
        SetFilterOpenPicDlg(dialog, false);
    else if (filter.contains("*.ico"))
        Offer(dialog, {IconGroup}, "*.ico");
    else if (filter.contains("*.mp3"))
        Offer(dialog, SoundGroups, "*.wav;*.mp3");
    else if (filter.contains("*.wav"))
        Offer(dialog, SoundGroups, "*.wav");
    else if (!filter.contains("*.avi") && filter.endsWith("|*"))
        Offer(dialog, PictureGroups + SoundGroups, "*");
}
