#pragma once

#include "project/ProgramOptions.h"
#include "project/Project.h"

// The ways between the open project and its files. They need no window; the two documents of the editor ask the
// questions and report the exceptions.

/// A project that a later version of the editor has written.
class EFileTooNew : public Exception {
public:
    using Exception::Exception;
};

/// What the author should know after opening.
struct TOpenResult {
    /// Set for a project of an older format. It has been converted, and is unsaved.
    QString ConversionNotice;
};

/// `settingsFile` is the editor's: it holds the default languages, and which projects still need a check.
void NewProject(TProject& project, const QString& fileName, const QString& settingsFile,
                const TProgramOptions& options);

/// Asks for the open and edit passwords unless the argument "Pass" gives them. Throws EInvalidPassword, EFileTooNew,
/// or another Exception for a damaged or foreign file; the project is then empty.
TOpenResult OpenProject(TProject& project, const QString& fileName, const QString& settingsFile);

/// The file is replaced in one step, so a failure or a crash leaves the old one whole. Throws.
void SaveProject(TProject& project, const QString& fileName, const QString& settingsFile);

/// Replaces only the design, and after an exception not even that.
void OpenDesign(TProject& project, const QString& fileName);
void SaveDesign(TProject& project, const QString& fileName);

/// Remembers MustCheckProject for the next time that the project is opened.
void StoreMustCheckProject(const TProject& project, const QString& settingsFile);
