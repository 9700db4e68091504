#include "publishing/html/HtmlOptions.h"

#include "menu/model/StreamIni.h"
#include "platform/Paths.h"

namespace {

constexpr char IgnoreFirstEntryKey[] = "ExportHTML_IgnoreFirstEntry";
constexpr char AutoOpenKey[] = "ExportHTML_AutoOpen";

constexpr std::pair<const char*, QString THtmlOptions::*> Paths[] = {
    {"ExportHTML_OurDir", &THtmlOptions::OutDir},         {"ExportHTML_OutFile", &THtmlOptions::OutFile},
    {"ExportHTML_TemplCat1", &THtmlOptions::TemplCat1},   {"ExportHTML_TemplCat2", &THtmlOptions::TemplCat2},
    {"ExportHTML_TemplEntry", &THtmlOptions::TemplEntry},
};

} // namespace

THtmlOptions THtmlOptions::Read(const TStreamIni& settings) {
    THtmlOptions options;
    options.IgnoreFirstEntry = settings.ReadBool(IgnoreFirstEntryKey, options.IgnoreFirstEntry);
    options.AutoOpen = settings.ReadBool(AutoOpenKey, options.AutoOpen);
    for (const auto& [key, path] : Paths)
        options.*path = ToNativePath(settings.ReadString(key));
    return options;
}

void THtmlOptions::Write(TStreamIni& settings) const {
    settings.WriteBool(IgnoreFirstEntryKey, IgnoreFirstEntry);
    settings.WriteBool(AutoOpenKey, AutoOpen);
    for (const auto& [key, path] : Paths)
        settings.WriteString(key, ToStoredPath(this->*path));
}
