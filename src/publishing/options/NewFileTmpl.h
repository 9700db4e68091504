#pragma once

#include "publishing/options/Templates.h"

#include <QWidget>

class QListWidget;
class QTextEdit;
class TCustomIniFile;
class TPictureBox;

/// The list of templates, with the picture and the description of the chosen one.
class TFrmNewFileTmpl : public QWidget {
    Q_OBJECT

public:
    explicit TFrmNewFileTmpl(QWidget* parent = nullptr);

    /// Lists the templates and selects the one that SaveToIni has stored.
    void Init(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    /// Empty for the empty project.
    QString TemplateFile() const;

    QString TemplatesDir;
    QString FileExt;

signals:
    void OnTemplateDblClick();

private:
    /// One without a file while nothing is selected.
    TTemplItem Selected() const;
    void ShowSelected();

    QList<TTemplItem> FItems;
    QListWidget* FList;
    TPictureBox* FPreview;
    QTextEdit* FDescription;
};
