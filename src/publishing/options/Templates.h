#pragma once

#include <QImage>
#include <QList>

/// A project that a new one can start as. An INI file in the templates folder describes it.
struct TTemplItem {
    /// It stands for the empty project, and has no file.
    bool IsStandard() const;

    /// Without its folder.
    QString TemplateIni;
    QString TemplateFile;
    QString Caption;
    /// "<br>" separates its lines, and "<info>" begins one that is a hint.
    QString Desc;
    QImage Icon;
    QImage Preview;
};

inline constexpr QSize TemplateIconSize(40, 28);
inline constexpr char NoTemplateDesc[] = "(keine Beschreibung)";

/// Sorted by caption, with "Standard" first. `fileExt` is that of a project, without its point.
QList<TTemplItem> ReadTemplates(const QString& templatesDir, const QString& fileExt);
