#pragma once

#include "toolkit/ui/ShortCut.h"

#include <QLineEdit>

/// Takes the one key combination that is pressed in it. Backspace and Delete empty it.
class THotKeyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    TShortCut HotKey() const { return FHotKey; }
    void SetHotKey(TShortCut hotKey);

    static QString ShortCutToText(TShortCut hotKey);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TShortCut FHotKey = 0;
};
