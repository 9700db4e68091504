#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>

/// A check box or radio button whose caption wraps, beginning beside the box at the top.
template <typename TButton>
class TMultiLineButton : public TButton {
public:
    explicit TMultiLineButton(QWidget* parent = nullptr) : TMultiLineButton(QString(), parent) {}
    explicit TMultiLineButton(const QString& text, QWidget* parent = nullptr);

    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool multiLine);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    /// What the style draws for a button of one line with no text of its own.
    QStyleOptionButton FirstLine(int width) const;
    /// Where the wrapped text lies in a button of that width.
    QRect TextRect(int width) const;

    bool FMultiLine = true;
};

using TMultiCheckBox = TMultiLineButton<QCheckBox>;
using TMultiRadioButton = TMultiLineButton<QRadioButton>;

extern template class TMultiLineButton<QCheckBox>;
extern template class TMultiLineButton<QRadioButton>;
