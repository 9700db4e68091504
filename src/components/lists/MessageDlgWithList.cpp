#include "components/lists/MessageDlgWithList.h"

#include "foundation/graphics/Drawing.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListViews.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int MinBoxWidth = 500;
constexpr int MinListHeight = 80;
constexpr int ListFrame = 4;
constexpr double ShareOfFreeHeight = 0.6;

int ListHeight(const QPlainTextEdit& list, int freeHeight) {
    const int wanted = (list.blockCount() + 1) * (FontTextHeight(list.font()) + 1) + GetScrollBarWidth() + ListFrame;
    return std::max(MinListHeight, std::min(wanted, Round(ShareOfFreeHeight * freeHeight)));
}

QPlainTextEdit* CreateList(const QStringList& lines, QWidget* parent) {
    auto* list = new QPlainTextEdit(ToLf(lines.join(u'\n')), parent);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return list;
}

void AddList(QMessageBox& box, const QStringList& lines) {
    auto& grid = *static_cast<QGridLayout*>(box.layout());
    const QRect workArea = box.screen()->availableGeometry();
    const QMargins margins = grid.contentsMargins();

    QPlainTextEdit* list = CreateList(lines, &box);
    list->setMinimumWidth(MinBoxWidth - margins.left() - margins.right());
    list->setFixedHeight(ListHeight(*list, workArea.height() - box.sizeHint().height()));

    auto* buttons = box.findChild<QDialogButtonBox*>();
    buttons->setCenterButtons(true);
    grid.removeWidget(buttons);
    grid.setColumnStretch(grid.columnCount() - 1, 1);
    grid.addWidget(list, grid.rowCount(), 0, 1, -1);
    grid.addWidget(buttons, grid.rowCount(), 0, 1, -1);
    box.move(workArea.center() - QRect({}, box.sizeHint()).center());
}

} // namespace

TModalResult MessageDlgWithList(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons,
                                const QStringList& lines, int helpCtx) {
    return MessageDlg({.Text = text,
                       .Type = type,
                       .Buttons = buttons,
                       .Lines = lines,
                       .AddLines = AddList,
                       .ShowHelp = HelpPageOpener(helpCtx)});
}
