#pragma once

#include "toolkit/graphics/ImageList.h"

#include <QLabel>
#include <QToolButton>

#include <array>
#include <functional>

class QMimeData;

enum TRequestField { rfNo, rfOne, rfTwo };

using TCheckValue = std::function<bool(const QString& newValue)>;
/// The handler of a picker button: it may change the value, or refuse by clearing `accept`.
using TRequestValue = std::function<void(QString& value, bool& accept)>;
/// Returns true to keep the key from the input.
using TKeyHandler = std::function<bool(QKeyEvent& event)>;

/// The base of the labelled fields: a title above an input, and up to two square picker buttons at the input's right.
class TEditExtMain : public QWidget {
    Q_OBJECT
public:
    explicit TEditExtMain(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    /// The caption, after that of the notebook page on which the field directly lies.
    QString CaptionPath() const;

    TRequestField RequestField() const { return FRequestField; }
    void SetRequestField(TRequestField field);
    int ButtonSpace() const { return FButtonSpace; }
    void SetButtonSpace(int space);

    /// A button without a glyph shows "...".
    void SetImages(const TImageList& images);
    void SetImageIndexBtn1(int index);
    void SetImageIndexBtn2(int index);
    void SetHintRequ1(const QString& hint);
    void SetHintRequ2(const QString& hint);

    /// Null while the field has no such button.
    QToolButton* btnRequ1() const { return FPickers[0].Button; }
    QToolButton* btnRequ2() const { return FPickers[1].Button; }

    /// Unlike setEnabled it also honours ClearIfDisabled below a parent that is disabled already.
    void SetEnabled(bool enabled);

    virtual void Request1Value() = 0;
    virtual void Request2Value() = 0;
    /// The height of the input's first line, and the side of the buttons.
    virtual int EditHeight() const = 0;
    virtual bool CanUndo() const { return false; }

    QSize sizeHint() const override;

    /// Typing is blocked: the value changes only through the buttons, or is cleared.
    bool NewValueByReqOnly = false;
    bool ValueEmptyAllowed = true;
    bool ClearIfDisabled = false;
    /// Set by every accepted change.
    bool Modified = false;

    TCheckValue OnCheckValue;
    TRequestValue OnRequest1Value;
    TRequestValue OnRequest2Value;
    /// Says whether the input takes a drop, which then goes to OnDragDrop. Without it the input handles drops itself.
    std::function<bool(const QMimeData& data)> OnDragOver;
    /// The first replaces the field's own handling of Delete and the other editing keys, the second that of
    /// characters and Backspace.
    TKeyHandler OnKeyDown;
    TKeyHandler OnKeyPress;
    TKeyHandler OnKeyUp;

signals:
    void OnChange();
    void OnDragDrop(const QMimeData& data);

protected:
    /// Names the input, which gets the focus and whose keys and drops the field looks after.
    void SetInput(QWidget* input);
    virtual void SelectInput() = 0;
    virtual void ClearInput() = 0;

    /// Places the buttons; an override then places the input in EditArea().
    virtual void Resize();
    /// Below the title and left of the buttons, down to the field's bottom.
    QRect EditArea() const;
    QLabel& Title() const { return *FTitle; }

    void DoChange();
    /// Asks the handler about `value`; none when there is no handler or it refuses.
    static std::optional<QString> Request(const TRequestValue& handler, QString value);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A picker button with what it shows.
    struct TPicker {
        QToolButton* Button = nullptr;
        int ImageIndex = -1;
        QString Hint;
    };

    void CreatePicker(TPicker& picker, const QString& name, void (TEditExtMain::*request)());
    void RefreshPickers();
    void ClearWhenDisabled();
    bool FilterKey(QKeyEvent& event);
    bool FilterDrop(QDropEvent& event);

    QLabel* FTitle;
    QWidget* FInput = nullptr;
    QString FCaption;
    TRequestField FRequestField = rfNo;
    int FButtonSpace = 0;
    TImageList FImages;
    std::array<TPicker, 2> FPickers;
};
