#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;
class QPlainTextEdit;
struct TQivTranslateItem;

/// One text to translate: the reference, the translation as it is being typed, and the line that checks it.
class TEntryPanel : public QWidget {
    Q_OBJECT
public:
    TEntryPanel();

    /// Null empties and disables the panel.
    void Show(const TQivTranslateItem* item);
    void SetLanguageName(const QString& name);

    /// What was typed, as a language file can hold it: trimmed, and on one line.
    QString Translation() const;

    /// Puts buttons for these commands beside the check line.
    void AddButtons(const QList<QAction*>& actions);

signals:
    /// Only for the user's own changes.
    void OnEdited();

private:
    void Check();

    QPlainTextEdit* FLng1;
    QPlainTextEdit* FLng2;
    QLabel* FLng2Title;
    QLabel* FTranslationError;
    QBoxLayout* FBottomRow;
};
