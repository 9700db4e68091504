#pragma once

#include "menu/controls/QivButton.h"
#include "menu/objects/JixObject.h"

class TContentNode;

/// The button of a menu.
class TJixButton : public TQivButton, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixButton(QWidget* parent = nullptr);

    STORED_PROPERTY(QString, JixCaption1Field, {})
    STORED_PROPERTY(QString, JixCaption2Field, {})
    STORED_PROPERTY(QString, JixGlyphField, {})

    /// The entry for which a repeated button was made.
    TContentNode* JixNode = nullptr;

signals:
    /// All that a press does while the button is being designed.
    void OnDesignMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void DesigningChanged() override;
    void Paint(QPainter& painter) override;
    void HookFocusedChanged() override;
    void HookMouseEnter() override;
    void HookMouseLeave() override;
    void HookMouseDown() override;
    void HookMouseUp() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
