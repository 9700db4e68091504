#pragma once

#include "menu/model/JixInfo.h"

// What the editor knows about each command of an action. Parameters count from 1.

/// What the "..." button of a parameter offers.
enum TParamPicker {
    ppNone,
    ppText,
    ppAnyFile,
    ppFileOrProgram,
    ppProgram,
    ppTextFile,
    ppVideoFile,
    ppPictureFile,
    ppFolder,
    ppFileOrFolder,
    ppFileOrUrl,
    ppDirConst,
    ppColor,
    ppYesNo,
    ppMenu,
    ppPageNumber,
    ppPagesObject,
    ppTreeObject,
    ppWebObject,
    ppPanelObject,
};

/// The items of a command row: "coMsg=Hinweisfenster", with an empty one between the families.
QStringList CommandPickList();
/// The same for an input field, and for a menu entry, which cannot open a further menu.
QStringList InputFieldCommandPickList();
QStringList MenuEntryCommandPickList();

/// With `isField`, the caption of the field that may replace the parameter.
QString GetPtParamCaption(TJixCommand command, int paramNr, bool isField = false);
TParamPicker ParamPickerOf(TJixCommand command, int paramNr);

/// Empty for a command that the help does not describe.
QString CommandHelpTopic(TJixCommand command);
