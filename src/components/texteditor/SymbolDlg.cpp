#include "components/texteditor/SymbolDlg.h"

#include "toolkit/text/Numbers.h"

#include <QComboBox>
#include <QListWidget>

namespace {

constexpr int CellSide = 30;
constexpr int SymbolPixels = 18;
constexpr QSize GridSize(16 * CellSide + 24, 8 * CellSide + 6);

/// A stretch of Unicode.
struct TSymbolGroup {
    const char* Caption;
    char16_t First;
    char16_t Last;
};

constexpr TSymbolGroup Groups[] = {
    {"Häufige Zeichen", 0x00A1, 0x00FF},   {"Lateinisch, erweitert", 0x0100, 0x024F},
    {"Griechisch", 0x0384, 0x03CE},        {"Kyrillisch", 0x0400, 0x045F},
    {"Satzzeichen", 0x2010, 0x2044},       {"Währungen", 0x20A0, 0x20BF},
    {"Kürzel und Brüche", 0x2100, 0x2183}, {"Pfeile", 0x2190, 0x21FF},
    {"Mathematik", 0x2200, 0x22FF},        {"Linien und Formen", 0x2500, 0x25FF},
    {"Symbole", 0x2600, 0x27BF},
};

} // namespace

TSymbolDlg::TSymbolDlg(const QString& fontName, QWidget* parent)
    : TFormDlg("Sonderzeichen einfügen", parent), FSymbols(new QListWidget) {
    auto* groups = Add("cbGroup", "&Gruppe:", new QComboBox);
    for (const TSymbolGroup& group : Groups)
        groups->addItem(group.Caption);
    connect(groups, &QComboBox::currentIndexChanged, this, &TSymbolDlg::ShowGroup);

    QFont font(fontName);
    font.setPixelSize(SymbolPixels);
    FSymbols->setFont(font);
    FSymbols->setFlow(QListView::LeftToRight);
    FSymbols->setWrapping(true);
    FSymbols->setResizeMode(QListView::Adjust);
    FSymbols->setMinimumSize(GridSize);
    Add("lbSymbols", "&Zeichen:", FSymbols);
    connect(FSymbols, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    ShowGroup(0);
}

QString TSymbolDlg::Symbol() const {
    return FSymbols->currentItem() ? FSymbols->currentItem()->text() : QString();
}

void TSymbolDlg::ShowGroup(int index) {
    FSymbols->clear();
    for (char16_t code = Groups[index].First; code <= Groups[index].Last; ++code) {
        if (!QChar::isPrint(code) || QChar::isSpace(code))
            continue;
        auto* item = new QListWidgetItem(QChar(code), FSymbols);
        item->setSizeHint({CellSide, CellSide});
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip("U+" + IntToHex(code, 4));
    }
    FSymbols->setCurrentRow(0);
}
