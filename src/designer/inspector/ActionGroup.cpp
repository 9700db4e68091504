#include "designer/inspector/ActionGroup.h"

#include "components/properties/PropStr.h"
#include "designer/commands/ActionRows.h"
#include "designer/commands/Pickers.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/PropertySheet.h"
#include "menu/objects/JixObject.h"

namespace {

QString ParamRowName(const QString& prefix, int number) {
    return prefix + "Param" + QString::number(number);
}

QString FieldRowName(const QString& prefix, int number) {
    return prefix + "ParamField" + QString::number(number);
}

TActionRows WidgetsOf(const TPropertySheet& sheet, const QString& prefix) {
    TActionRows rows{.Action = static_cast<TPropList*>(sheet.Widget(prefix + "Action"))};
    for (int number = 1; number <= TJixInfo::ParamCount; ++number) {
        rows.Params[number - 1] = static_cast<TPropStr*>(sheet.Widget(ParamRowName(prefix, number)));
        rows.Fields[number - 1] = static_cast<TPropStr*>(sheet.Widget(FieldRowName(prefix, number)));
    }
    return rows;
}

TRow CommandRow(const QString& prefix, const QStringList& commands) {
    TRow row = List(prefix + "Action", "Aktion", "JixInfo.JixCommand", commands,
                    "Das geschieht, wenn der Benutzer das Objekt betätigt. Was die Aktion dazu wissen muss, geben Sie "
                    "in den Zeilen darunter an.");
    row.AfterLoad = [prefix](TPropertySheet& sheet, TControl& object) {
        SetPtParamCaptions(JixObjectOf(&object)->JixInfo().JixCommand, WidgetsOf(sheet, prefix));
    };
    return row;
}

TRows ParamRows(const QString& prefix, int number) {
    const QString digit = QString::number(number);
    const auto pick = [number](TPropertySheet& sheet, TPropMain& row, const QString& value) {
        return TPickers(sheet.Context(), row)
            .RequestProp(JixObjectOf(sheet.SelectedObject())->JixInfo(), number, value);
    };
    TRow field = FieldRow(FieldRowName(prefix, number), "Parameter " + digit, "JixInfo.JixParamField" + digit);
    field.Help = "Ein Feld des Inhaltsbaums. Im fertigen Menü ersetzt sein Wert im gewählten Eintrag die Angabe in der "
                 "Zeile darüber, wenn er nicht leer ist.";
    return {
        Text(ParamRowName(prefix, number), "Parameter " + digit, "JixInfo.JixParam" + digit,
             "Eine Angabe zur gewählten Aktion; die Beschriftung der Zeile sagt, welche. Dateien und Ordner geben Sie "
             "vom Projektordner aus an.")
            .Picks(pick)
            .Limited(TActionRows::MaxParamLength),
        field,
    };
}

} // namespace

TRows ActionGroup(const QString& prefix, const QStringList& commands) {
    return Group("Aktion", {CommandRow(prefix, commands), ParamRows(prefix, 1), ParamRows(prefix, 2),
                            ParamRows(prefix, 3), ParamRows(prefix, 4)});
}
