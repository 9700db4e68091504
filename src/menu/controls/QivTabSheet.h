#pragma once

#include "toolkit/components/WinControl.h"
#include "toolkit/graphics/Picture.h"

class TQivPageControl;

/// One page of a TQivPageControl. Visible says whether it has a tab and Enabled whether it is the page in front;
/// the widget itself shows only while it is both.
class TQivTabSheet : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString DisplayTitle READ DisplayTitle)

public:
    explicit TQivTabSheet(QWidget* parent = nullptr);
    ~TQivTabSheet() override;

    /// "|" breaks the line, "||" is the character itself, and "&" marks the accelerator.
    STORED_PROPERTY(QString, Title, {}, TabChanged())
    Q_PROPERTY(int Index READ Index WRITE SetIndex)
    /// A disabled tab cannot be chosen.
    STORED_PROPERTY(bool, TabEnabled, true, TabChanged())
    /// The languages for which this page is shown first, separated by commas.
    STORED_PROPERTY(QString, LanguageCodes, {})
    /// Only carried along.
    STORED_PROPERTY(TPicture, Picture, {})

    QString DisplayTitle() const;

    /// The position among the pages. Writing it makes a new sheet a page of its parent; -1 appends it.
    int Index() const { return FIndex; }
    void SetIndex(int index);

    /// Null when the parent is something else.
    TQivPageControl* PageControl() const;

    bool IsActivePage() const;
    /// Also brings the pages to the front on which its page control lies.
    void SetAsActivePage();

    bool Enabled() const override { return FEnabled; }
    void SetEnabled(bool enabled) override { FEnabled = enabled; }
    bool Visible() const override { return FVisible; }
    void SetVisible(bool visible) override;
    bool AcceptsControls() const override { return true; }

protected:
    void Loaded() override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TQivPageControl;

    void TabChanged();

    int FIndex = -1;
    bool FEnabled = true;
    bool FVisible = true;
};
