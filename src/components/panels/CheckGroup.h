#pragma once

#include <QGroupBox>

class QCheckBox;
class TCustomIniFile;

/// A group box with a check box for each item. The boxes fill the first column from top to bottom, then the next.
class TCheckGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TCheckGroup(const QString& caption = {}, QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& items);

    /// 1..16.
    int Columns() const { return FColumns; }
    void SetColumns(int columns);

    /// The box that changed last, or -1. Setting it ticks that box.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);

    /// Without it there is neither frame nor caption.
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool show);

    /// An index that the group lacks reads as false and sets nothing.
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    int SelCount() const;
    bool MinOneChecked() const { return SelCount() > 0; }
    void SelAll();
    void SelNone();
    void SelInvert();

    /// The section holds the indexes of the ticked boxes under the keys "0", "1" ...
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

signals:
    /// A box has changed, by the user or from code.
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddBox();
    void ArrangeBoxes();

    QList<QCheckBox*> FBoxes;
    int FColumns = 1;
    int FItemIndex = -1;
    bool FShowFrame = true;
};
