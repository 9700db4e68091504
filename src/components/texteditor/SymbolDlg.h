#pragma once

#include "components/texteditor/FormDlg.h"

class QListWidget;

/// Offers the characters that no key gives, by groups.
class TSymbolDlg : public TFormDlg {
public:
    TSymbolDlg(const QString& fontName, QWidget* parent);

    QString Symbol() const;

private:
    void ShowGroup(int index);

    QListWidget* FSymbols;
};
