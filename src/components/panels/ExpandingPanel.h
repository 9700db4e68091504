#pragma once

#include <QWidget>

/// A panel that stacks its controls under a caption bar. It is as high as they are, or collapses to that bar.
class TExpandingPanel : public QWidget {
    Q_OBJECT

public:
    explicit TExpandingPanel(QWidget* parent = nullptr);

    /// Takes over the control and puts it below the others.
    template <typename TWidget>
    TWidget* Add(TWidget* control) {
        Append(control);
        return control;
    }

    /// From top to bottom.
    QList<QWidget*> Controls() const;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool expanded);

    /// Fits the height of this panel, and of those around it, to their controls.
    void RefreshExpand();

signals:
    void OnExpandChange(bool expanded);

protected:
    /// The room around the controls.
    virtual QMargins ClientMargins() const = 0;
    virtual int CollapsedHeight() const = 0;

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void Append(QWidget* control);
    /// Returns the lower edge of the last control.
    int StackControls();

    QList<QObject*> FControls;
    QString FCaption;
    bool FExpanded = false;
};
