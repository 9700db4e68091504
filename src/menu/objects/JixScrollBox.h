#pragma once

#include "menu/controls/FramedControl.h"
#include "menu/controls/StyledScrollBar.h"
#include "menu/objects/JixObject.h"

#include <QScrollArea>

/// The list of a menu: a container that scrolls as far as its controls reach. Their positions do not change with it.
class TJixScrollBox : public TFramedControl, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixScrollBox(QWidget* parent = nullptr);

    STORED_PROPERTY(TControlScrollBar, HorzScrollBar, {}, ApplyScrollBars())
    STORED_PROPERTY(TControlScrollBar, VertScrollBar, {}, ApplyScrollBars())
    /// The player repeats the first button once for every entry, with this gap between the copies.
    STORED_PROPERTY(int, ButtonSpace, 0, RepeatButtons())
    STORED_PROPERTY(bool, ButtonRepeat, false, RepeatButtons())

    void RepeatButtons() { emit OnButtonRepeat(); }
    QScrollArea& ScrollArea() const { return *FArea; }

    bool AcceptsControls() const override { return true; }

signals:
    void OnMouseExit();
    void OnButtonRepeat();

protected:
    void DesigningChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyScrollBars();

    QScrollArea* FArea;
    TStyledScrollBar* FHorizontal;
    TStyledScrollBar* FVertical;
};
