#pragma once

#include <QString>

class TStreamIni;

/// How a project is exported as a web site. It is kept in the project's settings.
struct THtmlOptions {
    static THtmlOptions Read(const TStreamIni& settings);
    void Write(TStreamIni& settings) const;

    bool operator==(const THtmlOptions&) const = default;

    /// Leaves out the first node of the tree, if that is an entry.
    bool IgnoreFirstEntry = false;
    bool AutoOpen = true;
    QString OutDir;

    /// The name of the top page. The other pages have their node's number before the extension.
    QString OutFile;

    /// The templates of the top page, of the list pages below it, and of the entries' pages.
    QString TemplCat1;
    QString TemplCat2;
    QString TemplEntry;
};
