#pragma once

#include "toolkit/components/StoredProperty.h"
#include "toolkit/graphics/Color.h"

#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

#include <functional>

/// One line of a property inspector: a caption, and a value that turns into an editor on a click or with the focus.
/// While idle it is a single painted widget, so that hundreds of rows cost next to nothing.
///
/// A value set from code is not reported, and an open editor follows it.
class TPropMain : public QWidget {
    Q_OBJECT

public:
    static constexpr int RowHeight = 19;

    explicit TPropMain(const QString& caption = {}, QWidget* parent = nullptr);
    ~TPropMain() override;

    STORED_PROPERTY(QString, Caption, {}, update())
    STORED_PROPERTY(TColor, Color, clBtnFace, update())
    STORED_PROPERTY(int, CaptionWidth, 125, Relayout())
    /// Without it the caption takes half of the row.
    STORED_PROPERTY(bool, CaptionWidthFixed, true, Relayout())
    /// The caption's colours while the row is edited.
    STORED_PROPERTY(TColor, Highlight, clHighlight, update())
    STORED_PROPERTY(TColor, HighLightFont, clHighlightText, update())
    STORED_PROPERTY(TColor, ValueFont, clNavy, update())
    /// Shows the row in grey, as the one edited last.
    STORED_PROPERTY(bool, HighlightInactive, false, update())
    /// Shows the row in the mark colours, as a search hit.
    STORED_PROPERTY(bool, Marked, false, update())
    STORED_PROPERTY(TColor, MarkFontColor, clBlack, update())
    STORED_PROPERTY(TColor, MarkColor, clBlack, update())
    STORED_PROPERTY(bool, ReadOnly, false, ReadOnlyChanged())

    /// The group's caption path, and the row's caption.
    QString CaptionPath() const;
    /// What the idle row shows as its value.
    QString ValueText() const;
    /// The help of HelpMain, then the row's own.
    QString GetHelp() const;

    /// Has OnReadValue load the row. Throws EInvalidOperation without one.
    void ReadValue(QObject* object);

    bool IsEditing() const { return FEditor != nullptr; }
    /// Null while idle.
    QWidget* Editor() const { return FEditor; }

    void StartEdit();
    /// A row that takes text begins it with `key`.
    virtual void StartEdit(QChar key);
    /// Takes the editor's value and closes it.
    void EndEdit();

    /// Reports the present value as the user's.
    virtual void ChangedByUser() = 0;
    /// Takes the open editor's value, and reports it when it is new.
    virtual void SetValueByUser() = 0;

    /// For rows whose editor cannot do this itself.
    virtual void CopyToClipboard() {}
    virtual void PasteFromClipboard() {}

    QSize sizeHint() const override;

    QStringList Help;
    QPointer<TPropMain> HelpMain;
    QString HelpFileTopic;
    /// Set whenever the row is entered; for the host to clear.
    bool AskAssociate = false;
    std::function<void(QObject* object)> OnReadValue;

signals:
    /// The focus has come to the row, or has left it for another control of its window. An open drop-down list or a
    /// dialog is no exit. A row's last change comes before its exit, and that before the next row's entry.
    void OnEnter();
    void OnExit();
    /// Follows OnChangedByUser, provided that somebody listens to that.
    void OnAfterChangedByUser();

protected:
    virtual QString DisplayText() const = 0;
    /// A child of the row that shows the value.
    virtual QWidget* CreateEditor() = 0;
    /// The part of ValueRect() for the editor or the value's text.
    virtual QRect EditorRect() const { return ValueRect(); }
    virtual void AdjustEditor();
    /// True swallows the key or the double click.
    virtual bool EditorKeyPress(const QKeyEvent& /*key*/) { return false; }
    virtual bool EditorDoubleClick() { return false; }

    QRect ValueRect() const;

    template <typename TRow, typename... TParams>
    void Report(void (TRow::*onChangedByUser)(TParams...), const auto&... values) {
        if (!isSignalConnected(QMetaMethod::fromSignal(onChangedByUser)))
            return;
        (static_cast<TRow*>(this)->*onChangedByUser)(values...);
        emit OnAfterChangedByUser();
    }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The colours of the caption.
    struct TTitleLook {
        TColor Background;
        TColor Text;
    };

    TTitleLook TitleLook() const;
    void Relayout();
    void ReadOnlyChanged();
    void Enter();
    void CloseEditor();
    void ExitIfFocusLeft();

    QWidget* FEditor = nullptr;
    /// Stands from entry to exit.
    QMetaObject::Connection FFocusWatch;
    /// Taking the value may open a message box, and with it move the focus once more.
    bool FClosing = false;
};
