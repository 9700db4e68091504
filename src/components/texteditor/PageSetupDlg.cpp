#include "components/texteditor/PageSetupDlg.h"

#include "components/texteditor/FormDlg.h"

#include <QComboBox>
#include <QPrinter>
#include <QSpinBox>

namespace {

/// Two of them still leave room for text on the smallest paper.
constexpr int MaxMarginMm = 60;

} // namespace

void ShowPageSetup(QPrinter& printer, QWidget* parent) {
    const QPageLayout page = printer.pageLayout();
    QList<std::pair<QString, int>> papers;
    for (const auto id : {QPageSize::A4, QPageSize::A5, QPageSize::A3, QPageSize::Letter, page.pageSize().id()})
        if (const std::pair<QString, int> paper(QPageSize::name(id), id); !papers.contains(paper))
            papers += paper;

    TFormDlg dialog("Seite einrichten", parent);
    const auto* paper = dialog.AddChoice("cbPaper", "&Papier:", page.pageSize().id(), papers);
    const auto* orientation =
        dialog.AddChoice("cbOrientation", "&Ausrichtung:", page.orientation(),
                         {{"Hochformat", QPageLayout::Portrait}, {"Querformat", QPageLayout::Landscape}});
    const QMargins margins = page.margins(QPageLayout::Millimeter).toMargins();
    const TFormDlg::TRange range{0, MaxMarginMm, "mm"};
    const auto* left = dialog.AddNumber("seLeft", "Rand &links:", margins.left(), range);
    const auto* right = dialog.AddNumber("seRight", "Rand &rechts:", margins.right(), range);
    const auto* top = dialog.AddNumber("seTop", "Rand &oben:", margins.top(), range);
    const auto* bottom = dialog.AddNumber("seBottom", "Rand &unten:", margins.bottom(), range);
    if (!dialog.Execute())
        return;

    printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper->currentData().toInt())));
    printer.setPageOrientation(QPageLayout::Orientation(orientation->currentData().toInt()));
    printer.setPageMargins(QMarginsF(left->value(), top->value(), right->value(), bottom->value()),
                           QPageLayout::Millimeter);
}
