#pragma once

#include "components/properties/PropList.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class TControl;
class TPropertySheet;
struct TRow;

// The words in which the sheets of the inspector are written. A sheet is data; only a row with a rule of its own
// names a function.

/// What a row shows, and the type of its value.
enum TRowType {
    rtText,     ///< a QString
    rtNumber,   ///< an int
    rtYesNo,    ///< a bool
    rtColor,    ///< a TColor
    rtList,     ///< the key of an item: a member name, a number, or the item itself
    rtPicture,  ///< a TPicture or QImage, of which the row only says whether there is one
    rtDocument, ///< a formatted text in its stored form, likewise
    rtCommand,  ///< none: the row has a fixed text and a button
};

/// The value that another row must have for a change to take effect.
struct TNeed {
    QString Row;
    QVariant Value;
    /// Does as well, so that there is nothing to ask.
    QVariant Alternative;
};

using TRowReader = std::function<QVariant(const TPropertySheet& sheet, const TControl& object)>;
using TRowWriter = std::function<void(TPropertySheet& sheet, TControl& object, const QVariant& value)>;
using TObjectRule = std::function<void(TPropertySheet& sheet, TControl& object)>;
using TRowCheck = std::function<bool(const TPropertySheet& sheet, const QVariant& value)>;
/// Gives the row's new text; nothing when the author cancels.
using TRowPicker = std::function<std::optional<QString>(TPropertySheet& sheet, TPropMain& row, const QString& text)>;
/// Changes the objects itself, through the sheet.
using TRowCommand = std::function<void(TPropertySheet& sheet, const TRow& row)>;

/// One line of a sheet.
struct TRow {
    TRowType Type = rtText;
    QString Name;
    QString Caption;
    /// May hold paragraphs and bold text.
    QString Help;
    /// The tab, then the groups from the outside in.
    QStringList Groups;
    /// The name of a fixed object of the design, for a row that does not work on the selection.
    QString FixedObject;

    TRowReader Read;
    TRowWriter Write;
    /// Follows every write to an object.
    TObjectRule AfterWrite;
    /// Follows the loading of the sheet from an object.
    TObjectRule AfterLoad;
    TRowCheck Check;
    TRowPicker Picker;
    TRowCommand Command;
    std::vector<TNeed> NeededRows;
    /// The needs hold only while this row says yes, or has a picture.
    QString NeedsCondition;

    int Min = 0;
    int Max = 0;
    int MaxLength = 0;
    bool TakenOnEnter = false;
    /// Read-only while several objects are selected.
    bool ForOneObject = false;
    QString FixedText;
    /// Fills a list row once, when its sheet is built.
    std::function<void(TPropList& list)> SetUpList;
    /// The font property for which the row's group offers the font dialog.
    QString GroupFont;

    /// The caption path as the table has it. Action rows show other captions.
    QString Path() const;

    /// Has the row read and write this property.
    TRow& Edits(const QString& property);
    TRow& Edits(TRowReader read, TRowWriter write);
    /// For a yes/no row over a property that holds other values.
    TRow& Stores(const QVariant& yes, const QVariant& no);
    /// A second property takes the same value, or the opposite one.
    TRow& Also(const QString& property);
    TRow& AlsoOpposite(const QString& property);
    TRow& After(TObjectRule rule);
    TRow& Needs(const QString& row, const QVariant& value, const QVariant& alternative = {});
    TRow& While(const QString& row);
    TRow& Checks(TRowCheck check);
    TRow& Picks(TRowPicker picker);
    TRow& Limited(int maxLength);
    TRow& OnEnter();
    TRow& Single();
};

/// Rows in the order of a sheet. Lists within the list are flattened.
class TRows {
public:
    TRows(const TRow& row) : FRows{row} {}
    TRows(std::initializer_list<TRows> parts = {});

    auto begin() { return FRows.begin(); }
    auto end() { return FRows.end(); }
    auto begin() const { return FRows.begin(); }
    auto end() const { return FRows.end(); }

    /// Null for an unknown name.
    const TRow* Find(const QString& name) const;

    /// These give every row the rule.
    TRows& Needs(const QString& row, const QVariant& value);
    TRows& After(const TObjectRule& rule);
    TRows& Of(const QString& fixedObject);

private:
    std::vector<TRow> FRows;
};

/// The sheet for one kind of selection.
struct TSheetTable {
    /// "Txt": it names the sheet, its rows and its help page.
    QString ShortName;
    TRows Rows;
    /// The row that takes a key typed on the selection, and the one whose picker a double click opens.
    QString TypedRow;
    QString ContentRow;
    /// Runs for each object that is selected.
    TObjectRule OnSelected;
    /// The groups that stay open or closed from one start to the next: their captions, with their settings keys.
    QHash<QString, QString> StoredGroups;
};

inline const QString LookTab = QStringLiteral("Darstellung");
inline const QString ContentTab = QStringLiteral("Inhalt");

TRows Group(const QString& caption, TRows rows);
inline TRows Tab(const QString& caption, TRows groups) {
    return Group(caption, std::move(groups));
}

/// The limits of a number row.
struct TRange {
    int Min;
    int Max;
};

// A row with an empty property gets its reader and writer through Edits.
TRow Text(const QString& name, const QString& caption, const QString& property, const QString& help);
TRow Number(const QString& name, const QString& caption, const QString& property, TRange range, const QString& help);
TRow YesNo(const QString& name, const QString& caption, const QString& property, const QString& help);
TRow Color(const QString& name, const QString& caption, const QString& property, const QString& help);
/// The items are "key=caption", with member names or numbers as keys, or else plain lines.
TRow List(const QString& name, const QString& caption, const QString& property, const QStringList& items,
          const QString& help);
TRow Picture(const QString& name, const QString& caption, const QString& property, TRowCommand choose,
             const QString& help);
TRow Document(const QString& name, const QString& caption, const QString& property, TRowCommand edit,
              const QString& help);
TRow Command(const QString& name, const QString& caption, const QString& text, TRowCommand run, const QString& help);
