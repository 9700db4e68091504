#include "designer/inspector/PropertyTable.h"

#include "components/properties/PropContainer.h"
#include "foundation/graphics/Drawing.h"
#include "toolkit/components/Control.h"
#include "toolkit/components/Properties.h"
#include "toolkit/components/PropertyValues.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/StringList.h"

namespace {

constexpr int DropDownCount = 15;
/// Margins and a scroll bar.
constexpr int DropDownPadding = 30;

TRow NewRow(TRowType type, const QString& name, const QString& caption, const QString& property, const QString& help) {
    TRow row{.Type = type, .Name = name, .Caption = caption, .Help = help};
    return property.isEmpty() ? row : row.Edits(property);
}

/// Lists know members by their names, and cursors by their numbers.
QVariant AsRowValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<TCursor>())
        return int(value.value<TCursor>());
    const QString member = EnumName(value);
    return member.isEmpty() ? value : member;
}

TListStyle ListStyleOf(const QStringList& items) {
    const QString key = NameOfLine(items.value(0));
    return key.isEmpty() ? lsSimple : TryStrToInt(key) ? lsIntList : lsEnumList;
}

int WidestCaption(QStringList items, const QFont& font) {
    for (QString& item : items)
        item = item.section(u'=', -1);
    return MaxTextWidth(items, font);
}

TRowWriter WithSecondProperty(TRowWriter write, const QString& property, bool opposite) {
    return [write, property, opposite](TPropertySheet& sheet, TControl& object, const QVariant& value) {
        write(sheet, object, value);
        SetProperty(object, property, opposite ? !value.toBool() : value);
    };
}

} // namespace

QString TRow::Path() const {
    return Groups.join(CaptionPathSeparator) + CaptionPathSeparator + Caption;
}

TRow& TRow::Edits(const QString& property) {
    return Edits(
        [property](const TPropertySheet&, const TControl& object) { return AsRowValue(GetProperty(object, property)); },
        [property](TPropertySheet&, TControl& object, const QVariant& value) { SetProperty(object, property, value); });
}

TRow& TRow::Edits(TRowReader read, TRowWriter write) {
    Read = std::move(read);
    Write = std::move(write);
    return *this;
}

TRow& TRow::Stores(const QVariant& yes, const QVariant& no) {
    return Edits(
        [read = Read, yes](const TPropertySheet& sheet, const TControl& object) { return read(sheet, object) == yes; },
        [write = Write, yes, no](TPropertySheet& sheet, TControl& object, const QVariant& value) {
            write(sheet, object, value.toBool() ? yes : no);
        });
}

TRow& TRow::Also(const QString& property) {
    Write = WithSecondProperty(Write, property, false);
    return *this;
}

TRow& TRow::AlsoOpposite(const QString& property) {
    Write = WithSecondProperty(Write, property, true);
    return *this;
}

TRow& TRow::After(TObjectRule rule) {
    AfterWrite = std::move(rule);
    return *this;
}

TRow& TRow::Needs(const QString& row, const QVariant& value, const QVariant& alternative) {
    NeededRows.push_back({row, value, alternative});
    return *this;
}

TRow& TRow::While(const QString& row) {
    NeedsCondition = row;
    return *this;
}

TRow& TRow::Checks(TRowCheck check) {
    Check = std::move(check);
    return *this;
}

TRow& TRow::Picks(TRowPicker picker) {
    Picker = std::move(picker);
    return *this;
}

TRow& TRow::Limited(int maxLength) {
    MaxLength = maxLength;
    return *this;
}

TRow& TRow::OnEnter() {
    TakenOnEnter = true;
    return *this;
}

TRow& TRow::Single() {
    ForOneObject = true;
    return *this;
}

TRows::TRows(std::initializer_list<TRows> parts) {
    for (const TRows& part : parts)
        FRows.insert(FRows.end(), part.begin(), part.end());
}

const TRow* TRows::Find(const QString& name) const {
    const auto found = std::ranges::find(FRows, name, &TRow::Name);
    return found == FRows.end() ? nullptr : &*found;
}

TRows& TRows::Needs(const QString& row, const QVariant& value) {
    for (TRow& own : FRows)
        own.Needs(row, value);
    return *this;
}

TRows& TRows::After(const TObjectRule& rule) {
    for (TRow& row : FRows)
        row.After(rule);
    return *this;
}

TRows& TRows::Of(const QString& fixedObject) {
    for (TRow& row : FRows)
        row.FixedObject = fixedObject;
    return *this;
}

TRows Group(const QString& caption, TRows rows) {
    for (TRow& row : rows)
        row.Groups.prepend(caption);
    return rows;
}

TRow Text(const QString& name, const QString& caption, const QString& property, const QString& help) {
    return NewRow(rtText, name, caption, property, help);
}

TRow Number(const QString& name, const QString& caption, const QString& property, TRange range, const QString& help) {
    TRow row = NewRow(rtNumber, name, caption, property, help);
    row.Min = range.Min;
    row.Max = range.Max;
    return row.Limited(int(std::max(QString::number(range.Min).size(), QString::number(range.Max).size())));
}

TRow YesNo(const QString& name, const QString& caption, const QString& property, const QString& help) {
    return NewRow(rtYesNo, name, caption, property, help);
}

TRow Color(const QString& name, const QString& caption, const QString& property, const QString& help) {
    return NewRow(rtColor, name, caption, property, help);
}

TRow List(const QString& name, const QString& caption, const QString& property, const QStringList& items,
          const QString& help) {
    TRow row = NewRow(rtList, name, caption, property, help);
    row.SetUpList = [items](TPropList& list) {
        list.SetListStyle(ListStyleOf(items));
        list.SetItems(items);
        list.DropDownCount = DropDownCount;
        list.ComboBoxWidth = WidestCaption(items, list.font()) + DropDownPadding;
    };
    return row;
}

TRow Picture(const QString& name, const QString& caption, const QString& property, TRowCommand choose,
             const QString& help) {
    TRow row = NewRow(rtPicture, name, caption, property, help);
    row.Command = std::move(choose);
    return row;
}

TRow Document(const QString& name, const QString& caption, const QString& property, TRowCommand edit,
              const QString& help) {
    TRow row = NewRow(rtDocument, name, caption, property, help);
    row.Command = std::move(edit);
    return row;
}

TRow Command(const QString& name, const QString& caption, const QString& text, TRowCommand run, const QString& help) {
    TRow row = NewRow(rtCommand, name, caption, {}, help);
    row.FixedText = text;
    row.Command = std::move(run);
    return row;
}
