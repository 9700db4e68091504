#pragma once

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <variant>

// The few words in which the pages of the options are written down.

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

template <typename TWidget>
TWidget* Named(const QString& name, TWidget* widget) {
    widget->setObjectName(name);
    return widget;
}
