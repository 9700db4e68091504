#pragma once

#include <QListWidget>

#include <functional>

class QLabel;

/// A list box that shows a hint for the entry under the mouse, one entry lower so that it covers nothing of it.
class THintListBox : public QListWidget {
    Q_OBJECT

public:
    explicit THintListBox(QWidget* parent = nullptr);

    /// Whether the entry's text is wider than the list.
    bool ItemTooLong(int itemIndex) const;
    void CloseHint();

    bool ShowHint = true;
    /// An entry has a hint when the first allows it and the second gives a text.
    std::function<bool(int itemIndex)> OnEnableHint;
    std::function<QString(int itemIndex)> OnShowHintText;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QString HintOf(int itemIndex) const;
    void OpenHint(const QRect& entry, const QString& text);

    QLabel* FHintWindow = nullptr;
};
