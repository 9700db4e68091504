#pragma once

#include "foundation/tables/StringStrList.h"
#include "publishing/html/HtmlOptions.h"

class TContentTree;
class TJixFieldList;

/// What an export has produced.
struct THtmlSite {
    /// Every page, and every local file that a page links to, each with its folder on a web server.
    TStringStrList Files;

    /// The unknown tags, one line for each name and template.
    QStringList Errors;
};

/// A template under its own path, or else relative to the project folder; nothing when neither exists.
std::optional<QString> FindTemplate(const QString& name, const QString& projectRoot);

/// Writes a list page for the top level and for each category, and a page for each entry, into a folder that exists.
/// Without a second list template the first serves for all levels. Throws EInOutError; pages written before stay.
THtmlSite ExportHtml(const TContentTree& tree, const TJixFieldList& fields, const QString& projectRoot,
                     const THtmlOptions& options);
