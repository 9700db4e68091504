#include "components/fields/EditExtList.h"

#include <QLineEdit>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <limits>

namespace {

constexpr int OwnerDrawItemHeight = 17;

bool DrawsItself(const TEditExtList& field) {
    return field.Style() == TEditExtList::csOwnerDrawFixed && field.OnDrawItem;
}

/// Hands the items of the open list to the field's OnDrawItem.
class TOwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit TOwnerDrawDelegate(TEditExtList& field) : QStyledItemDelegate(&field), FField(field) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (DrawsItself(FField))
            FField.OnDrawItem(*painter, option, index);
        else
            QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (FField.Style() == TEditExtList::csOwnerDrawFixed)
            size.setHeight(OwnerDrawItemHeight);
        return size;
    }

private:
    const TEditExtList& FField;
};

/// Does the same for the item in the closed box.
class TOwnerDrawCombo : public QComboBox {
public:
    explicit TOwnerDrawCombo(TEditExtList& field) : QComboBox(&field), FField(field) {
        setItemDelegate(new TOwnerDrawDelegate(field));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!DrawsItself(FField) || currentIndex() < 0)
            return QComboBox::paintEvent(event);
        QStylePainter painter(this);
        QStyleOptionComboBox box;
        initStyleOption(&box);
        painter.drawComplexControl(QStyle::CC_ComboBox, box);

        QStyleOptionViewItem item;
        item.initFrom(this);
        item.font = font();
        item.rect = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
        FField.OnDrawItem(painter, item, model()->index(currentIndex(), 0));
    }

private:
    const TEditExtList& FField;
};

} // namespace

TEditExtList::TEditExtList(QWidget* parent) : TEditExtMain(parent), FCombo(new TOwnerDrawCombo(*this)) {
    FCombo->setObjectName("cbValue");
    FCombo->setInsertPolicy(QComboBox::NoInsert);
    SetStyle(csDropDown);
    SetInput(FCombo);
    connect(FCombo, &QComboBox::currentTextChanged, this, &TEditExtList::InputChanged);
}

void TEditExtList::SetValue(const QString& value) {
    QString wanted = FMaxLength > 0 ? value.left(FMaxLength) : value;
    if (FStyle != csDropDown)
        wanted = FCombo->itemText(std::max(IndexOf(wanted), 0));
    if (!OnCheckValue || OnCheckValue(wanted))
        FValue = wanted;
    ShowValue();
}

void TEditExtList::SetMaxLength(int length) {
    FMaxLength = length;
    if (QLineEdit* edit = FCombo->lineEdit())
        edit->setMaxLength(length > 0 ? length : std::numeric_limits<int>::max());
}

QStringList TEditExtList::Items() const {
    QStringList items;
    for (int i = 0; i < FCombo->count(); ++i)
        items += FCombo->itemText(i);
    return items;
}

void TEditExtList::SetItems(const QStringList& items) {
    const QSignalBlocker quiet(FCombo);
    FCombo->clear();
    FCombo->addItems(items);
    FCombo->setCurrentIndex(-1);
    ShowValue();
    Resize();
}

void TEditExtList::SetStyle(TStyle style) {
    const QSignalBlocker quiet(FCombo);
    FStyle = style;
    FCombo->setEditable(style == csDropDown);
    if (FCombo->isEditable())
        FCombo->setCompleter(nullptr); // It would change the letter case of what is typed.
    SetMaxLength(FMaxLength);
    ShowValue();
    Resize();
}

void TEditExtList::SetDropDownCount(int count) {
    FCombo->setMaxVisibleItems(count);
    FCombo->setStyleSheet("QComboBox { combobox-popup: 0 }"); // A list in the style of a menu would show all.
}

void TEditExtList::CorrectHeight(int realHeight) {
    FEditHeight = realHeight;
    Resize();
}

void TEditExtList::Request1Value() {
    const int selected = FCombo->currentIndex();
    const std::optional<QString> picked = Request(OnRequest1Value, FValue);
    if (!picked)
        return;
    // The handler may have edited the items.
    if (*picked != FValue || FCombo->currentIndex() != selected)
        SetValue(*picked);
    DoChange();
}

void TEditExtList::Request2Value() {
    const std::optional<QString> picked = Request(OnRequest2Value, FValue);
    if (!picked)
        return;
    if (*picked != FValue)
        SetValue(*picked);
    DoChange();
}

void TEditExtList::Resize() {
    TEditExtMain::Resize();
    const QRect area = EditArea();
    FCombo->setGeometry(area.left(), area.top(), area.width(), EditHeight());
    setFixedHeight(area.top() + EditHeight());
}

void TEditExtList::SelectInput() {
    if (QLineEdit* edit = FCombo->lineEdit())
        edit->selectAll();
}

void TEditExtList::ClearInput() {
    const QSignalBlocker quiet(FCombo);
    FValue.clear();
    FCombo->setCurrentIndex(-1);
    FCombo->clearEditText();
}

/// An item in another letter case counts only when there is no exact one.
int TEditExtList::IndexOf(const QString& value) const {
    const int exact = FCombo->findText(value);
    return exact >= 0 ? exact : FCombo->findText(value, Qt::MatchFixedString);
}

void TEditExtList::ShowValue() {
    const QSignalBlocker quiet(FCombo);
    if (!FCombo->isEditable())
        FCombo->setCurrentIndex(IndexOf(FValue));
    else if (FCombo->currentText() != FValue)
        FCombo->setEditText(FValue);
}

void TEditExtList::InputChanged(const QString& text) {
    const bool allowed = text.isEmpty() ? ValueEmptyAllowed : !NewValueByReqOnly;
    if (!allowed && !ClearIfDisabled)
        return ShowValue();
    const QString before = FValue;
    SetValue(text);
    if (FValue != before)
        DoChange();
}
