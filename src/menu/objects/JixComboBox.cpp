#include "menu/objects/JixComboBox.h"

#include "menu/controls/ControlDrawing.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

constexpr QSize DefaultSize(145, 21);

/// Draws and measures the combo box from the properties of its menu object.
class TFlatComboStyle : public QProxyStyle {
public:
    explicit TFlatComboStyle(TJixComboBox& box) : FBox(box) { setParent(&box); }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect inside = option->rect.adjusted(1, 1, -1, -1);
        const int button = FBox.Style() == csSimple ? 0 : qBound(0, FBox.ButtonWidth(), std::max(0, inside.width()));
        if (control == CC_ComboBox && part == SC_ComboBoxArrow)
            return inside.adjusted(inside.width() - button, 0, 0, 0);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            return inside.adjusted(1, 0, -button - 1, 0);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control != CC_ComboBox)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->fillRect(option->rect, ToQColor(FBox.Color()));
        DrawFrame(*painter, FBox.ColorBorder(), option->rect);
        const QRect button = subControlRect(control, option, SC_ComboBoxArrow, widget);
        if (button.isEmpty())
            return;
        painter->fillRect(button.adjusted(-1, 0, 0, 0), ToQColor(FBox.ColorBorder()));
        painter->fillRect(button, ToQColor(FBox.ColorArrowBackground()));
        DrawArrowHead(*painter, button, Qt::DownArrow, FBox.Enabled() ? FBox.ColorArrow() : clGrayText);
    }

private:
    const TJixComboBox& FBox;
};

/// A combo box whose list can be switched off.
class TFlatCombo : public QComboBox {
public:
    explicit TFlatCombo(const TJixComboBox& box) : FBox(box) {
        setEditable(true);
        setCompleter(nullptr);
        setInsertPolicy(NoInsert);
        // Otherwise leaving the field with the text of an item would count as choosing that item.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }

    void showPopup() override {
        if (FBox.Style() != csSimple)
            QComboBox::showPopup();
    }

private:
    const TJixComboBox& FBox;
};

} // namespace

TJixComboBox::TJixComboBox(QWidget* parent)
    : TWinControl(parent), TJixObject(*this, jkComboBox), FCombo(new TFlatCombo(*this)) {
    FCombo->setStyle(new TFlatComboStyle(*this));
    Wrap(FCombo);
    WatchMouse(FCombo->lineEdit());

    SetBounds(0, 0, DefaultSize.width(), DefaultSize.height());
    SetColor(clWindow);
    SetFont(DefaultObjectFont());
    SetTabStop(true);
    connect(FCombo, &QComboBox::activated, this, &TControl::OnClick);
    connect(FCombo->lineEdit(), &QLineEdit::textEdited, this, &TJixComboBox::OnChange);
}

QStringList TJixComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < FCombo->count(); ++i)
        items += FCombo->itemText(i);
    return items;
}

void TJixComboBox::SetItems(const QStringList& items) {
    const QString text = Text();
    FCombo->clear();
    FCombo->addItems(items);
    FCombo->setCurrentIndex(-1);
    SetText(text);
}

void TJixComboBox::LookChanged() {
    FCombo->lineEdit()->setReadOnly(FStyle == csDropDownList);
    QEvent remeasure(QEvent::StyleChange);
    QCoreApplication::sendEvent(FCombo, &remeasure);
    FCombo->update();
}

void TJixComboBox::DesigningChanged() {
    FCombo->setFocusPolicy(IsDesigning() ? Qt::NoFocus : Qt::StrongFocus);
    FCombo->lineEdit()->setCursor(IsDesigning() ? Qt::ArrowCursor : Qt::IBeamCursor);
}

bool TJixComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FCombo || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return TWinControl::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (event->type() == QEvent::KeyPress)
        emit OnKeyDown(key->key(), key->modifiers());
    else
        emit OnKeyUp(key->key(), key->modifiers());
    return isEnter; // It runs the field's action and nothing else.
}
