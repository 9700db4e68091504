#include "entries/editor/InputBox.h"

#include "toolkit/text/Text.h"

#include <algorithm>
#include <array>

namespace {

constexpr int LeastInputWidth = 270;
constexpr int LeastMemoHeight = 82;
constexpr int ColumnGap = 20;
constexpr int RowGap = 4;

} // namespace

TInputBox::TInputBox(QWidget* parent) : QScrollArea(parent) {
    setObjectName("scJixEntries");
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(new QWidget);
}

void TInputBox::Clear() {
    for (const TNodeEditField& field : std::exchange(FFields, {}))
        delete field.Control;
    RelayoutInputs();
}

void TInputBox::SetFields(const QList<TNodeEditField>& fields) {
    FFields = fields;
    int leftToFill = (int(FFields.size()) - SpanningCount() + 1) / 2;
    for (TNodeEditField& field : FFields) {
        field.Column = field.Colspan || leftToFill-- > 0 ? 0 : 1;
        field.Control->show();
    }
    RelayoutInputs();
}

int TInputBox::IndexOfControl(const QString& name) const {
    const auto found =
        std::ranges::find_if(FFields, [&](const auto& field) { return SameText(field.Control->objectName(), name); });
    return found == FFields.end() ? -1 : int(found - FFields.begin());
}

void TInputBox::resizeEvent(QResizeEvent* event) {
    RelayoutInputs();
    QScrollArea::resizeEvent(event);
}

int TInputBox::InputWidth(bool colspan) const {
    const int single = std::max(width() / 2 - ColumnGap, LeastInputWidth);
    return colspan ? 2 * single + ColumnGap : single;
}

int TInputBox::InputLeft(int column) const {
    return column * (InputWidth(false) + ColumnGap);
}

int TInputBox::SpanningCount() const {
    return int(std::ranges::count(FFields, true, &TNodeEditField::Colspan));
}

void TInputBox::RelayoutInputs() {
    std::array<int, 2> tops = {};
    for (const TNodeEditField& field : std::as_const(FFields)) {
        if (field.Colspan)
            continue;
        const int height = field.Control->height();
        field.Control->setGeometry(InputLeft(field.Column), tops[field.Column], InputWidth(false), height);
        tops[field.Column] += height + RowGap;
    }
    const int bottom = LayoutMemoInputs(std::ranges::max(tops));
    widget()->resize(InputWidth(true), bottom);
}

int TInputBox::LayoutMemoInputs(int top) {
    const int count = SpanningCount();
    if (count == 0)
        return top;
    const int height = std::max((viewport()->height() - top - (RowGap * count - 1)) / count, LeastMemoHeight);
    for (const TNodeEditField& field : std::as_const(FFields)) {
        if (!field.Colspan)
            continue;
        field.Control->setGeometry(0, top, InputWidth(true), height);
        top += height + RowGap;
    }
    return top - RowGap;
}
