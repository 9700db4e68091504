#include "designer/inspector/PicturePickers.h"

#include "designer/inspector/AssociateQuestion.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/tools/EditPicDlg.h"
#include "foundation/graphics/Pictures.h"
#include "foundation/settings/QivIni.h"
#include "toolkit/components/Control.h"
#include "toolkit/components/Properties.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QScopedValueRollback>

namespace {

constexpr struct {
    const char *Key, *Side;
} TileBorderKeys[] = {{"Links", "Left"}, {"Rechts", "Right"}, {"Oben", "Top"}, {"Unten", "Bottom"}};

bool IsBitmapValue(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QImage>();
}

QString DescriptionFileOf(const QString& pictureFile) {
    const QString description = ChangeFileExt(pictureFile, ".txt");
    return !pictureFile.isEmpty() && FileExists(description) ? description : QString();
}

} // namespace

std::optional<TChosenPicture> ChoosePicture(TPropertySheet& sheet, const TRow& row, const QStringList& shippedGroups) {
    const QVariant present = row.Read(sheet, *sheet.ObjectOf(row));
    TEditPicDlg dialog(sheet.Context(), &sheet);
    dialog.ShippedDirNamesDef() += shippedGroups;
    dialog.SetPicture(IsBitmapValue(present) ? TPicture(present.value<QImage>()) : present.value<TPicture>());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TChosenPicture{dialog.Picture(), DescriptionFileOf(dialog.FileName())};
}

TRowCommand PicturePicker(const QStringList& shippedGroups, const QString& tileBorderPrefix,
                          const std::function<void(TControl& object)>& then) {
    return [=](TPropertySheet& sheet, const TRow& row) {
        const std::optional<TChosenPicture> chosen = ChoosePicture(sheet, row, shippedGroups);
        if (!chosen)
            return;
        for (TControl* object : sheet.ObjectsOf(row))
            sheet.Write(row, *object, QVariant::fromValue(chosen->Picture));
        if (!tileBorderPrefix.isEmpty())
            ReadTileBorderFile(sheet, chosen->DescriptionFile, tileBorderPrefix);
        sheet.Change(row, then);
    };
}

void ReadTileBorderFile(TPropertySheet& sheet, const QString& descriptionFile, const QString& tileBorderPrefix) {
    if (descriptionFile.isEmpty())
        return;
    const QScopedValueRollback fromFile(sheet.Question().AlwaysAutoSetAsso, true);
    const TQivIni description(descriptionFile);
    for (const auto& border : TileBorderKeys) {
        const TRow& row = sheet.Row(tileBorderPrefix + border.Side);
        const int width = description.ReadInteger("Kachelränder", border.Key, -1);
        if (width >= row.Min && width <= row.Max)
            sheet.Apply(row, width);
    }
}

TRow BackgroundBitmapRow(const QString& name, const QString& property) {
    TRow row = Picture(name, "Hintergrundbild", property, PicturePicker({"Sonstige Bilder", "Rahmen"}),
                       "Ein Bild hinter dem Inhalt des Objekts. Es wird im Projekt gespeichert.");
    row.Write = [property](TPropertySheet&, TControl& object, const QVariant& picture) {
        const QImage bitmap = GraphicToBitmap(picture.value<TPicture>());
        const bool holdsPlainBitmap = IsBitmapValue(GetProperty(object, property));
        SetProperty(object, property, holdsPlainBitmap ? QVariant(bitmap) : QVariant::fromValue(TPicture(bitmap)));
    };
    return row;
}
