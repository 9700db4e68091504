#pragma once

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <variant>

class QDialog;
class QDialogButtonBox;

// The few words in which the dialogs of this folder are written down.

/// Takes the room that is left.
inline constexpr std::monostate Stretch;

using TLayoutParts = std::initializer_list<std::variant<std::monostate, QWidget*, QLayout*>>;

QBoxLayout* Column(TLayoutParts parts);
QBoxLayout* Row(TLayoutParts parts);
/// A row whose parts are equally wide.
QBoxLayout* Halves(TLayoutParts parts);
/// A column below the text of a check box or radio button.
QBoxLayout* Indented(TLayoutParts parts);
QGroupBox* Group(const QString& caption, TLayoutParts parts);

/// An explanation that wraps.
QLabel* Note(const QString& text);

/// Enter never presses it in place of the dialog's OK.
QPushButton* Button(const QString& name, const QString& caption, const std::function<void()>& onClick,
                    const QString& icon = {});

/// Only as wide as its caption.
QAbstractButton* SmallButton(const QString& name, const QString& caption, const std::function<void()>& onClick);

/// A note in a frame of its own.
QLabel* InfoPanel(const QString& text);

/// "Schließen", and "Hilfe" when the dialog has a help context.
QDialogButtonBox* CloseButtons(QDialog& dialog);

/// Keeps the controls enabled exactly while the button's checked state is `checked`.
void EnableWith(QAbstractButton* button, const QList<QWidget*>& controls, bool checked = true);

template <typename TWidget>
TWidget* Named(const QString& name, TWidget* widget) {
    widget->setObjectName(name);
    return widget;
}
