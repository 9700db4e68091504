#include "project/EditorContext.h"

#include "toolkit/BuildSettings.h"

TEditorContext::TEditorContext() {
    RegMaster.VendorID = RegMaster.ProductPrefix = "Vantrelo";
    RegMaster.ProductName = "Lumid";
    RegMaster.ProgID = "JIX";
    RegMaster.Version = BuildSettings::Version;
    RegMaster.Loaded();

    Paths.SubDirDocSettings = RegMaster.SubDirDocSettings();
    Paths.LoadFromReg(RegMaster.GetRegMainKey(), RegMaster.IsPortableVer);
    ProgramOptions = TProgramOptions::Read(TQivIni(IniName()));
}
