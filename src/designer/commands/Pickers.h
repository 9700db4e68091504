#pragma once

#include "menu/model/JixInfo.h"

#include <optional>

class TEditorContext;
class TPropMain;

/// The dialogs behind the "..." button of one property row. Each takes the row's value and gives the new one, or
/// nothing when the author cancels; whoever applies that value marks the project unsaved.
///
///     TPickers(context, row).ChooseDesignObject(value, row.Caption(), TJixLabel::staticMetaObject)
class TPickers {
public:
    using TAnswer = std::optional<QString>;

    TPickers(TEditorContext& context, TPropMain& row) : FContext(context), FRow(row) {}

    /// The picker that the action's command has for this parameter. Without one the value comes back as it is.
    TAnswer RequestProp(const TJixInfo& info, int paramNr, const QString& value) const;

    /// Line breaks are CR LF.
    TAnswer EditPlainText(const QString& value) const;
    /// Choosing the same field again counts as cancelling.
    TAnswer ChooseFieldName(const QString& value) const;
    TAnswer ChooseFileOrUrl(const QString& value) const;
    /// The project folder itself is "?CD".
    TAnswer ChooseProjectFolder(const QString& value) const;
    TAnswer ChooseDesignObject(const QString& value, const QString& caption, const QMetaObject& objectClass) const;
    TAnswer ChoosePageNumber(const QString& value, const QString& pageObjectName) const;
    TAnswer ChooseMenuName(const QString& value, const QString& caption) const;
    TAnswer ChooseDirConst(const QString& value, const QString& caption) const;

private:
    TAnswer ChooseFileOrFolder(const QString& value) const;
    TAnswer ChooseHexColor(const QString& value) const;
    TAnswer ChooseYesOrNo() const;
    int PickBelowRow(const QStringList& items) const;

    TEditorContext& FContext;
    TPropMain& FRow;
};
