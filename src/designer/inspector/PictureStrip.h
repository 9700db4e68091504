#pragma once

#include "designer/inspector/PropertyTable.h"

/// The picker of a button's picture "Nicht gedrückt". A file whose description lists several states, one below the
/// other, is cut up and gives each of them its picture.
void ChooseButtonPictures(TPropertySheet& sheet, const TRow& upRow);

/// The groups of shipped pictures that suit the states of a button.
inline const QStringList ButtonPictureGroups = {"Schalter", "Schalter fest"};
