#pragma once

#include "designer/inspector/PropertyTable.h"
#include "toolkit/graphics/Picture.h"

/// What the author has confirmed in the picture dialog.
struct TChosenPicture {
    /// Empty when the picture was removed.
    TPicture Picture;
    /// The settings file beside the chosen file that describes its picture; empty when there is none.
    QString DescriptionFile;
};

/// Starts with the picture of the row's first object. `shippedGroups` are the groups of shipped pictures that suit it.
std::optional<TChosenPicture> ChoosePicture(TPropertySheet& sheet, const TRow& row, const QStringList& shippedGroups);

/// Gives the chosen picture to all of the row's objects. With `tileBorderPrefix`, the tile borders that are stored
/// beside its file go to those rows; `then` follows for each object.
TRowCommand PicturePicker(const QStringList& shippedGroups, const QString& tileBorderPrefix = {},
                          const std::function<void(TControl& object)>& then = {});

/// Applies the section "Kachelränder" to the rows that TileBorderRows made with this prefix, as the author would.
void ReadTileBorderFile(TPropertySheet& sheet, const QString& descriptionFile, const QString& tileBorderPrefix);

/// "Hintergrundbild": for an object that takes its background only as a plain bitmap.
TRow BackgroundBitmapRow(const QString& name, const QString& property);
