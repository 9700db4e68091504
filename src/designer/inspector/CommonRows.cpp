#include "designer/inspector/CommonRows.h"

#include "designer/commands/ActionRows.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/inspector/TextPickers.h"
#include "designer/surface/DesignSurface.h"
#include "designer/surface/ObjectKinds.h"
#include "foundation/text/Identifiers.h"
#include "menu/model/JixTypes.h"
#include "toolkit/components/Control.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

constexpr int NameLength = 64;
constexpr TRange PositionRange{-9999, 9999};
constexpr TRange SizeRange{1, 9999};
constexpr TRange MarginRange{0, 99};

bool CheckName(const TPropertySheet& sheet, const QVariant& value) {
    const QString name = value.toString();
    const QString discarded = " Name wird verworfen. Bitte wählen Sie einen anderen Namen.";
    if (!IsValidIdentifier(name) || name == WindowKindCaption) {
        ShowError(u'"' + name + u'"' + " ist kein gültiger Name!" + discarded + CRLF + CRLF +
                  "Ein Name muss mit einem Zeichen aus der Menge [ A-Z , a-z , _ ] beginnen. Danach können Zeichen aus "
                  "der Menge [ A-Z , a-z , 0-9 , _ ] folgen.");
        return false;
    }

    const TControl* object = sheet.SelectedObject();
    const TControl* namesake = FindComponent(object->Owner(), MakeObjectName(name));
    if (!namesake || namesake == object)
        return true;
    ShowError("Der Name " + (u'"' + name + u'"') + " ist bereits vergeben!" + discarded);
    return false;
}

TRow NameRow(const QString& prefix) {
    return Text(prefix + "Name", "Name intern", {},
                "Unter diesem Namen sprechen Aktionen das Objekt an. Erlaubt sind A-Z, a-z, 0-9 und _.<p>Aktionen, die "
                "den alten Namen nennen, müssen Sie nach dem Umbenennen selbst anpassen.</p>")
        .Edits([](const TPropertySheet&, const TControl& object) { return StripObjectNamePrefix(object.Name()); },
               [](TPropertySheet& sheet, TControl& object, const QVariant& name) {
                   sheet.Surface().RenameObject(object, name.toString());
               })
        .Checks(CheckName)
        .Limited(NameLength)
        .OnEnter()
        .Single();
}

} // namespace

TRows BoundsRows(const QString& prefix) {
    return {
        Number(prefix + "Left", "Links", "Left", PositionRange,
               "Der Abstand vom linken Rand der Fläche, auf der das Objekt liegt, in Pixeln."),
        Number(prefix + "Top", "Oben", "Top", PositionRange,
               "Der Abstand vom oberen Rand der Fläche, auf der das Objekt liegt, in Pixeln."),
        Number(prefix + "Height", "Höhe", "Height", SizeRange, "Die Höhe des Objekts in Pixeln."),
        Number(prefix + "Width", "Breite", "Width", SizeRange, "Die Breite des Objekts in Pixeln."),
    };
}

TRows NameAndBoundsRows(const QString& prefix) {
    return {NameRow(prefix), BoundsRows(prefix)};
}

TRow CursorRow(const QString& prefix) {
    return List(prefix + "Cursor", "Mauszeiger", "JixInfo.JixCursor", {"0=Standard", "-21=Hand", "-10=Pfeil nach oben"},
                "So sieht der Mauszeiger im fertigen Menü aus, solange er über dem Objekt steht.");
}

TRow TabOrderRow(const QString& prefix) {
    return Number(prefix + "TabOrder", "Tab-Reihenfolge", "TabOrder", {0, std::numeric_limits<qint16>::max()},
                  "In dieser Reihenfolge springt die Taste <b>Tab</b> die Objekte einer Fläche an, beginnend bei 0.")
        .Single();
}

TRows GeneralGroup(const QString& prefix) {
    return Group("Allgemein", {NameAndBoundsRows(prefix), CursorRow(prefix), TabOrderRow(prefix)});
}

TRow AlignmentRow(const QString& name) {
    return List(name, "Ausrichtung", "Alignment",
                {"taLeftJustify=Linksbündig", "taRightJustify=Rechtsbündig", "taCenter=Zentriert"},
                "Die waagerechte Ausrichtung des Textes im Objekt.");
}

TRow PlainTextRow(const QString& name, const QString& caption, const QString& property, const QString& help) {
    return Text(name, caption, property, help + " Mehrere Zeilen schreiben Sie über den Schalter <b>...</b>")
        .Picks(PickPlainText);
}

TRow FieldRow(const QString& name, const QString& caption, const QString& property) {
    return Text(name, caption + " Feld", property,
                Format("Ein Feld des Inhaltsbaums. Im fertigen Menü ersetzt sein Wert im gewählten Eintrag die "
                       "Eigenschaft <b>%s</b>.",
                       caption))
        .Picks(PickField)
        .Limited(TActionRows::MaxFieldLength)
        .OnEnter();
}

TRow LongToolTipRow(const QString& prefix) {
    return Document(prefix + "ToolTip", "Langer Tool-Tip", "JixInfo.JixToolTipLong", EditLongToolTip,
                    "Ein formatierter Text, der erscheint, solange die Maus über dem Objekt steht. Wo, bestimmt die "
                    "Fenstereigenschaft <b>Langer Tool-Tip-Objekt</b>.");
}

TRow LongToolTipFieldRow(const QString& prefix) {
    return FieldRow(prefix + "ToolTipField", "Langer Tool-Tip", "JixInfo.JixToolTipField");
}

TRows ShortToolTipRows(const QString& prefix) {
    return {
        PlainTextRow(prefix + "ToolTipShort", "Tool-Tip", "Hint",
                     "Ein kurzer Hinweis, der neben dem Mauszeiger erscheint, wenn er auf dem Objekt ruht."),
        FieldRow(prefix + "ToolTipShortField", "Tool-Tip", "JixInfo.JixToolTipShortField"),
    };
}

TRows MarginRows(const QString& prefix, const QString& property) {
    const auto margin = [&](const QString& side, const QString& caption, const QString& edge) {
        return Number(prefix + side, caption, Format(property, side), MarginRange,
                      Format("Der Abstand zwischen dem %s Rand des Objekts und seinem Inhalt, in Pixeln.", edge));
    };
    return {margin("Top", "Oben", "oberen"), margin("Bottom", "Unten", "unteren"), margin("Right", "Rechts", "rechten"),
            margin("Left", "Links", "linken")};
}
