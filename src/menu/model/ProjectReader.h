#pragma once

#include "menu/model/MenuProject.h"
#include "menu/model/NodeCreation.h"
#include "toolkit/components/ComponentStream.h"

/// The user has cancelled the question for a password that the file needs.
class EInvalidPassword : public Exception {
public:
    using Exception::Exception;
};

/// OnProgress tells these percentages just before and just after the entries; in between, the load events of the tree
/// tell how far these have come.
constexpr int EntriesStartPercent = 75;
constexpr int EntriesEndPercent = 95;

/// Where LoadProjectFile puts page objects and nodes, and what it tells along the way. Each may be left out.
struct TProjectLoadOptions {
    /// Read a design file: only design settings and page objects, and never with a password.
    bool DesignOnly = false;
    /// The text of the password prompt, in place of the German one.
    QString PassInfo;

    TContentTree* Tree = nullptr;
    /// The page objects are added to what these hold. Their classes have to be registered.
    QObject* ComponentOwner = nullptr;
    QWidget* ComponentParent = nullptr;
    TReadHooks ComponentHooks;

    std::function<void(const QString& fileName)> OnBeforeLoad;
    std::function<void()> OnBeforeLoadDesign;
    /// May name another tree to fill, such as the one among the page objects.
    std::function<void(TContentTree*& tree)> OnDesignLoaded;
    std::function<void(int percent)> OnProgress;
};

/// What LoadProjectFile found. The caller reports versions that it does not accept.
struct TProjectLoadResult {
    /// A project of our version, or any file of ours that was read as a design.
    bool Recognised = false;
    int Version = -1;
    /// Unless it is DesignFileVersion, design settings and page objects were skipped.
    int DesVersion = -1;
    /// The open password that was accepted; empty when none was needed.
    QString Password;
    bool PasswordChecked = false;
    TDefaultNodeImages DefaultImages;
};

/// Reads a project archive or design file. An encrypted one is tried with the argument "Pass", and then the user is
/// asked. Throws EInvalidPassword, and for a damaged file EZipError, EReadError or another Exception.
TProjectLoadResult LoadProjectFile(const QString& fileName, TMenuProject& project, const TProjectLoadOptions& options);
