#include "foundation/system/FontVersions.h"

#include <QStringList>

#include <span>

namespace {

/// A font that is named in several rows belongs to the first.
struct TFontRow {
    TWindowsVersion Version;
    const char* Fonts;
};

constexpr TFontRow FirstShipped[] = {
    {wvWinNT3, "Arial;Arial Bold;Arial Bold Italic;Arial Italic;Courier New;Courier New Bold;Courier New Bold Italic;"
               "Courier New Italic;Symbol;Times New Roman;Times New Roman Bold;Times New Roman Bold Italic;"
               "Times New Roman Italic;Wingdings"},
    {wvWinNT3, "Lucida Console;Lucida Sans Unicode"},
    {wvWinNT4, "Marlett"},
    {wvWin95, "Comic Sans MS"},
    {wvWin98, "Abadi MT Condensed Light;Arial Black;Book Antiqua;Calisto MT;Century Gothic;Century Gothic Bold;"
              "Century Gothic Bold Italic;Century Gothic Italic;Comic Sans MS Bold;Copperplate Gothic Bold;"
              "Copperplate Gothic Light;Impact;Lucida Handwriting Italic;Lucida Sans Italic;News Gothic MT;"
              "News Gothic MT Bold;News Gothic MT Italic;OCR A Extended;Tahoma;Tahoma Bold;Verdana;Verdana Bold;"
              "Verdana Bold Italic;Verdana Italic;Webdings;Westminster"},
    {wvWin98SE, "Book Antiqua Bold;Book Antiqua Bold Italic;Book Antiqua Italic"},
    {wvWin2000,
     "Aharoni Bold;Andalus;Arabic Transparent;Arabic Transparent Bold;Batang;Browallia New;Browallia New Bold;"
     "Browallia New Bold Italic;Browallia New Italic;BrowalliaUPC;BrowalliaUPC Bold;BrowalliaUPC Bold Italic;"
     "BrowalliaUPC Italic;Cordia New;Cordia New Bold;Cordia New Bold Italic;Cordia New Italic;CordiaUPC;"
     "CordiaUPC Bold;CordiaUPC Bold Italic;CordiaUPC Italic;David;David Bold;David Transparent;DFKai-SB;"
     "DilleniaUPC;DilleniaUPC Bold;DilleniaUPC Bold Italic;DilleniaUPC Italic;EucrosiaUPC;EucrosiaUPC Bold;"
     "EucrosiaUPC Bold Italic;EucrosiaUPC Italic;Fixed Miriam Transparent;FrankRuehl;FreesiaUPC;FreesiaUPC Bold;"
     "FreesiaUPC Bold Italic;FreesiaUPC Italic;Georgia;Georgia Bold;Georgia Bold Italic;Georgia Italic;Gulim;"
     "IrisUPC;IrisUPC Bold;IrisUPC Bold Italic;IrisUPC Italic;JasmineUPC;JasmineUPC Bold;JasmineUPC Bold Italic;"
     "JasmineUPC Italic;KaiTi;KodchiangUPC;KodchiangUPC Bold;KodchiangUPC Bold Italic;KodchiangUPC Italic;"
     "Levenim MT;Levenim MT Bold;LilyUPC;LilyUPC Bold;LilyUPC Bold Italic;LilyUPC Italic;"
     "Lucida Sans Typewriter Regular;Microsoft Sans Serif;Miriam;Miriam Fixed;Miriam Transparent;MS Gothic;"
     "MS Mincho;Narkisim;Palatino Linotype;Palatino Linotype Bold;Palatino Linotype Bold Italic;"
     "Palatino Linotype Italic;PMingLiU;Rod;Rod Transparent;SimHei;Simplified Arabic;Simplified Arabic Bold;"
     "Simplified Arabic Fixed;SimSun;Traditional Arabic;Traditional Arabic Bold;Trebuchet MS;Trebuchet MS Bold;"
     "Trebuchet MS Bold Italic;Trebuchet MS Italic"},
    {wvWinXP, "Angsana New;Angsana New Bold;Angsana New Bold Italic;Angsana New Italic;AngsanaUPC;AngsanaUPC Bold;"
              "AngsanaUPC Bold Italic;AngsanaUPC Italic;Estrangelo Edessa;Franklin Gothic Medium;"
              "Franklin Gothic Medium Italic;Gautami;Latha;Mangal;MV Boli;Raavi;Shruti;Sylfaen;Tunga"},
    {wvWinXP, "Kartika;Lucida Sans Demibold Italic;Lucida Sans Demibold Roman;Lucida Sans Italic;Lucida Sans Regular;"
              "Vrinda"},
    {wvWinVista,
     "Arabic Typesetting;BatangChe;Calibri;Calibri Bold;Calibri Bold Italic;Calibri Italic;Cambria;Cambria Bold;"
     "Cambria Bold Italic;Cambria Italic;Cambria Math;Candara;Candara Bold;Candara Bold Italic;Candara Italic;"
     "Consolas;Consolas Bold;Consolas Bold Italic;Consolas Italic;Constantia;Constantia Bold;"
     "Constantia Bold Italic;Constantia Italic;Corbel;Corbel Bold;Corbel Bold Italic;Corbel Italic;DaunPenh;"
     "DFKai-SB;DokChampa;Dotum;DotumChe;Euphemia;FangSong;Gisha;Gisha Bold;GulimChe;Gungsuh;GungsuhChe;"
     "Iskoola Pota;KaiTi;Kalinga;Leelawadee;Leelawadee Bold;Malgun Gothic;Malgun Gothic Bold;Meiryo;Meiryo Bold;"
     "Meiryo Bold Italic;Meiryo Italic;Microsoft Himalaya;Microsoft JhengHei;Microsoft JhengHei Bold;"
     "Microsoft Uighur;Microsoft YaHei;Microsoft YaHei Bold;Microsoft Yi Baiti;MingLiU;MingLiU_HKSCS;"
     "MingLiU_HKSCS-ExtB;MingLiU-ExtB;Mongolian Baiti;MoolBoran;MS PGothic;MS PMincho;MS UI Gothic;NSimSun;Nyala;"
     "Plantagenet Cherokee;PMingLiU-ExtB;Segoe Print;Segoe Print Bold;Segoe Script;Segoe Script Bold;Segoe UI;"
     "Segoe UI Bold;Segoe UI Bold Italic;Segoe UI Italic;SimSun-ExtB"},
    {wvWindows7,
     "Aparajita;Aparajita Bold;Aparajita Bold Italic;Aparajita Italic;Ebrima;Ebrima Bold;Gabriola;Gautami Bold;"
     "IskoolaPota-Bold;Kalinga Bold;Kartika Bold;Khmer UI;Khmer UI Bold;Kokila;Kokila Bold;Kokila Bold Italic;"
     "Kokila Italic;Latha Bold;Mangal Bold;Meiryo UI;Meiryo UI Bold;Meiryo UI Bold Italic;Meiryo UI Italic;"
     "Microsoft New Tai Lue;Microsoft New Tai Lue Bold;Microsoft PhagsPa;Microsoft PhagsPa Bold;Microsoft Tai Le;"
     "Microsoft Tai Le Bold;MS Mincho;MS PMincho;Raavi Bold;Sakkal Majalla;Sakkal Majalla Bold;Segoe UI Light;"
     "Segoe UI Semibold;Segoe UI Symbol;Shonar Bangla;Shonar Bangla Bold;Shruti Bold;Tunga Bold;Utsaah;"
     "Utsaah Bold;Utsaah Bold Italic;Utsaah Italic;Vani;Vani Bold;Vijaya;Vijaya Bold;Vrinda Bold"},
};

constexpr TFontRow LastShipped[] = {
    {wvWin98SE, "Abadi MT Condensed Light;Book Antiqua;Calisto MT;Century Gothic;Century Gothic Bold;"
                "Century Gothic Bold Italic;Century Gothic Italic;Copperplate Gothic Bold;Copperplate Gothic Light;"
                "Lucida Handwriting Italic;Lucida Sans Italic;News Gothic MT;News Gothic MT Bold;News Gothic MT Italic;"
                "OCR A Extended;Westminster;Book Antiqua Bold;Book Antiqua Bold Italic;Book Antiqua Italic"},
    {wvWin2000, "Lucida Sans Typewriter Regular"},
    {wvWin2000, "DFKai-SB;KaiTi"},
    {wvWinXP,
     "Arabic Transparent;Arabic Transparent Bold;David Transparent;Fixed Miriam Transparent;Miriam Transparent;"
     "Rod Transparent;Lucida Sans Demibold Italic;Lucida Sans Demibold Roman;Lucida Sans Italic;"
     "Lucida Sans Regular"},
    {wvWinVista, "MS Mincho;MS PMincho"},
};

TWindowsVersion VersionIn(std::span<const TFontRow> rows, const QString& fontName) {
    for (const TFontRow& row : rows) {
        if (QString(row.Fonts).split(u';').contains(fontName, Qt::CaseInsensitive))
            return row.Version;
    }
    return wvUnknown;
}

} // namespace

TFontVersions GetFontWindowsVersions(const QString& fontName) {
    return {VersionIn(FirstShipped, fontName), VersionIn(LastShipped, fontName)};
}
