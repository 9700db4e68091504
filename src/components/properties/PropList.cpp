#include "components/properties/PropList.h"

#include "components/properties/RowEditors.h"
#include "foundation/graphics/Drawing.h"
#include "foundation/system/Clipboard.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/widgets/ItemDelegates.h"
#include "foundation/widgets/ListViews.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>

#include <algorithm>
#include <numeric>

namespace {

const QString ClipboardFormat = "Vantrelo PropList";
constexpr int DefaultDropDownCount = 8;
constexpr int ListPadding = 10;

/// Draws the separators, and lets the row's host draw the other entries.
class TEntryDelegate : public QStyledItemDelegate {
public:
    TEntryDelegate(const TPropList& row, QObject* parent) : QStyledItemDelegate(parent), FRow(row) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& entry) const override {
        painter->save();
        if (!DrawComboSeparatorItem(*painter, option, entry)) {
            if (FRow.OnDrawItem)
                FRow.OnDrawItem(*painter, option, entry);
            else
                DrawComboItemText(*painter, option, entry);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& entry) const override {
        return QStyledItemDelegate::sizeHint(option, entry).expandedTo({0, TPropMain::RowHeight - 1});
    }

private:
    const TPropList& FRow;
};

int FirstIndex(const QStringList& items, auto matches) {
    for (int index = 0; index < items.size(); ++index)
        if (matches(index))
            return index;
    return -1;
}

} // namespace

int TPropList::ValueID() const {
    return FListStyle == lsIntList ? StrToIntDef(NameOfLine(FItems.value(FItemIndex)), -1) : -1;
}

QString TPropList::ValueEnumName() const {
    return FListStyle == lsEnumList ? NameOfLine(FItems.value(FItemIndex)) : QString();
}

QString TPropList::ValueKey() const {
    if (FListStyle == lsSimple || FItemIndex < 0)
        return Value();
    return FListStyle == lsIntList ? QString::number(ValueID()) : ValueEnumName();
}

void TPropList::SetValue(const QString& value) {
    SelectOrFallBack(IndexOfCaption(value.isEmpty() ? ValueEmpty : value));
}

void TPropList::SetValueID(int id) {
    if (FListStyle == lsIntList)
        SelectOrFallBack(IndexOfKey(QString::number(id)));
}

void TPropList::SetValueEnumName(const QString& name) {
    if (FListStyle == lsEnumList)
        SelectOrFallBack(IndexOfKey(name));
}

void TPropList::LoadValue(const QString& key) {
    Show(IndexOfKey(key), key);
    EmitChanged();
}

void TPropList::ValueAdd(const QString& line) {
    ValueInsert(int(FItems.size()), line);
}

void TPropList::ValueInsert(int index, const QString& line) {
    if (!HasValidKey(line)) {
        ShowError(Format("%s: Der Key von \"%s\" ist ungültig!", objectName(), line));
        return;
    }
    index = std::clamp(index, 0, int(FItems.size()));
    FItems.insert(index, line);
    if (index <= FItemIndex)
        ++FItemIndex;
    FillDropDown(DropDown());
}

void TPropList::ValueDelete(const QString& value) {
    const int index = IndexOfCaption(value);
    if (index < 0)
        return;
    const bool wasChosen = index == FItemIndex;
    FItems.removeAt(index);
    if (index < FItemIndex)
        --FItemIndex;
    FillDropDown(DropDown());
    if (wasChosen)
        SelectOrFallBack(-1);
}

void TPropList::ValueChange(const QString& oldValue, const QString& newValue) {
    const int index = IndexOfCaption(oldValue, Qt::CaseInsensitive);
    if (index < 0)
        return;
    FItems[index] = FListStyle == lsSimple ? newValue : NameOfLine(FItems[index]) + u'=' + newValue;
    FillDropDown(DropDown());
    if (index == FItemIndex)
        SelectOrFallBack(index);
}

void TPropList::Clear() {
    SetItems({});
    Show(-1);
}

void TPropList::CalcComboBoxWidth(int extraWidth) {
    const bool scrolls = FItems.size() > (DropDownCount > 0 ? DropDownCount : DefaultDropDownCount);
    ComboBoxWidth = MaxTextWidth(FItems, font()) + extraWidth + ListPadding + (scrolls ? GetScrollBarWidth() : 0);
}

void TPropList::ChangedByUser() {
    Report(&TPropList::OnChangedByUser, Value(), ValueID(), ValueEnumName());
}

void TPropList::SetValueByUser() {
    if (IsEditing() && DropDown()->currentIndex() >= 0 && DropDown()->currentData() != FItemIndex)
        Take(DropDown()->itemData(EntryPastSeparators()).toInt());
}

void TPropList::CopyToClipboard() {
    SetClipboardTextAndPlain(ClipboardFormat, ValueKey(), Value());
}

void TPropList::PasteFromClipboard() {
    const QString key = RowClipboardText(ClipboardFormat);
    const int index = key.isEmpty() || ReadOnly() ? -1 : IndexOfKey(key);
    if (index < 0)
        QApplication::beep();
    else
        Take(index);
}

QWidget* TPropList::CreateEditor() {
    QComboBox* dropDown = CreateRowDropDown(*this);
    dropDown->setMaxVisibleItems(DropDownCount > 0 ? DropDownCount : DefaultDropDownCount);
    dropDown->view()->setMinimumWidth(ComboBoxWidth);
    if (FItems.contains(QString()) || (OwnerDraw && OnDrawItem))
        dropDown->setItemDelegate(new TEntryDelegate(*this, dropDown));
    FillDropDown(dropDown);
    connect(dropDown, &QComboBox::currentIndexChanged, this, &TPropList::SetValueByUser);
    return dropDown;
}

QComboBox* TPropList::DropDown() const {
    return static_cast<QComboBox*>(Editor());
}

QString TPropList::CaptionOf(int index) const {
    return FListStyle == lsSimple ? FItems[index] : ValueOfLine(FItems[index]);
}

bool TPropList::HasValidKey(const QString& line) const {
    if (FListStyle == lsIntList)
        return IsIntegerText(NameOfLine(line), false);
    return FListStyle == lsSimple || !NameOfLine(line).isEmpty();
}

int TPropList::IndexOfCaption(const QString& caption, Qt::CaseSensitivity keyedCase) const {
    const Qt::CaseSensitivity sensitivity = FListStyle == lsSimple ? Qt::CaseInsensitive : keyedCase;
    return FirstIndex(FItems, [&](int index) { return CaptionOf(index).compare(caption, sensitivity) == 0; });
}

int TPropList::IndexOfKey(const QString& key) const {
    if (FListStyle == lsSimple)
        return IndexOfCaption(key.isEmpty() ? ValueEmpty : key);
    if (FListStyle == lsEnumList)
        return key.isEmpty() ? -1 : IndexOfName(FItems, key);
    const std::optional<int> id = TryStrToInt(key);
    return FirstIndex(FItems, [&](int index) { return id && TryStrToInt(NameOfLine(FItems.at(index))) == id; });
}

void TPropList::ItemsChanged() {
    const auto isValid = [this](const QString& line) { return line.isEmpty() || HasValidKey(line); };
    const bool allValid = FListStyle == lsSimple || std::ranges::all_of(std::as_const(FItems), isValid);
    if (!allValid)
        FListStyle = lsSimple;

    FItemIndex = FCaptionShown.isEmpty() ? -1 : IndexOfCaption(FCaptionShown);
    FillDropDown(DropDown());
    if (!allValid)
        ShowError(objectName() + ": Mindestens ein Key der Items ist ungültig!" + CRLF +
                  "ListStyle wurde auf lsSimple gesetzt.");
}

void TPropList::Show(int index, const QString& unlisted) {
    FItemIndex = index;
    FCaptionShown = index < 0 ? unlisted : CaptionOf(index);
    ShowChoice(DropDown());
    update();
}

void TPropList::SelectOrFallBack(int index) {
    const bool fallsBack = index < 0 && !FItems.isEmpty();
    Show(fallsBack ? 0 : index);
    if (fallsBack)
        ChangedByUser();
    EmitChanged();
}

void TPropList::Take(int index) {
    const bool differs = index != FItemIndex;
    Show(index);
    if (!differs)
        return;
    ChangedByUser();
    EmitChanged();
}

void TPropList::EmitChanged() {
    emit OnChanged(Value(), ValueID(), ValueEnumName());
}

void TPropList::FillDropDown(QComboBox* dropDown) const {
    if (!dropDown)
        return;
    QList<int> order(FItems.size());
    std::iota(order.begin(), order.end(), 0);
    if (Sorted)
        std::ranges::stable_sort(order,
                                 [this](int a, int b) { return AnsiCompareText(CaptionOf(a), CaptionOf(b)) < 0; });

    const QSignalBlocker silence(dropDown);
    dropDown->clear();
    for (const int index : order)
        dropDown->addItem(CaptionOf(index), index);
    ShowChoice(dropDown);
}

void TPropList::ShowChoice(QComboBox* dropDown) const {
    if (!dropDown)
        return;
    const QSignalBlocker silence(dropDown);
    dropDown->setPlaceholderText(FCaptionShown);
    ShowInEditor(dropDown, dropDown->findData(FItemIndex));
}

/// The drop-down's entry, or for a separator the next one in the direction of travel, else the next one back.
int TPropList::EntryPastSeparators() const {
    const QComboBox& dropDown = *DropDown();
    const int chosen = dropDown.currentIndex();
    const int forward = chosen > dropDown.findData(FItemIndex) ? 1 : -1;
    for (const int step : {forward, -forward})
        for (int entry = chosen; entry >= 0 && entry < dropDown.count(); entry += step)
            if (!dropDown.itemText(entry).isEmpty())
                return entry;
    return chosen;
}
