#include "menu/model/ProjectOptions.h"

#include "menu/model/StreamIni.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace {

using O = TProjectOptions;

struct TRange {
    int Min = std::numeric_limits<int>::min();
    int Max = std::numeric_limits<int>::max();
};

struct TOption {
    const char* Key;
    std::variant<QString O::*, bool O::*, int O::*, TColor O::*, TAutoRunType O::*, TOptionRows O::*, TIntroSteps O::*>
        Member;
    TRange Range;
    int Cells = 0;
};

/// In the order in which a new project stores them.
constexpr TOption Options[] = {
    {"eCDInfo1", &O::eCDInfo1},
    {"eCDInfo2", &O::eCDInfo2},
    {"eCDName", &O::eCDName},
    {"eExeName", &O::eExeName},
    {"eMusik", &O::eMusik},
    {"cbLoop", &O::cbLoop},
    {"eIcon", &O::eIcon},
    {"cbShowInstMsg", &O::cbShowInstMsg},
    {"mInstMsg", &O::mInstMsg},
    {"eInstMsgTitle", &O::eInstMsgTitle},
    {"eInstMsgHeading", &O::eInstMsgHeading},
    {"eInstMsgFile", &O::eInstMsgFile},
    {"cbInstMsgOnlyAccept", &O::cbInstMsgOnlyAccept},
    {"cbEscExit", &O::cbEscExit},
    {"cbShowShortToolTips", &O::cbShowShortToolTips},
    {"rbShowToolTip", &O::rbShowToolTip},
    {"rbShowStdToolTip", &O::rbShowStdToolTip},
    {"cbUseDirectXVideoPlayer", &O::cbUseDirectXVideoPlayer},
    {"cbExitMsg", &O::cbExitMsg},
    {"WebbrowserSilent", &O::WebbrowserSilent},
    {"cbUseUnZip", &O::cbUseUnZip},
    {"cbHideTaskBar", &O::cbHideTaskBar},
    {"cbUseTagIni", &O::cbUseTagIni},
    {"eTagIni", &O::eTagIni},
    {"DestPathIdx", &O::DestPathIdx},
    {"eDestPath", &O::eDestPath},
    {"eDestPathAdd", &O::eDestPathAdd},
    {"eAutoRunIco", &O::eAutoRunIco},
    {"cbAutoRunSettingsFromMain", &O::cbAutoRunSettingsFromMain},
    {"rbAutoRun", &O::rbAutoRun},
    {"eAutoRunJixFile", &O::eAutoRunJixFile},
    {"lvAutorunCmd", &O::lvAutorunCmd, {}, 3},
    {"lvCodec", &O::lvCodec, {}, 3},
    {"lvViewer", &O::lvViewer, {}, 4},
    {"mToolTipStd", &O::mToolTipStd},
    {"mIntroMsg", &O::mIntroMsg},
    {"eIntroMsgTitle", &O::eIntroMsgTitle},
    {"eIntroMsgHeading", &O::eIntroMsgHeading},
    {"eIntroMsgFile", &O::eIntroMsgFile},
    {"cbIntroMsgOnlyAccept", &O::cbIntroMsgOnlyAccept},
    {"eIntroImgFile", &O::eIntroImgFile},
    {"udIntroImgTime", &O::udIntroImgTime, {1, 25}},
    {"eIntroAviFile", &O::eIntroAviFile},
    {"cbIntroAviAbort", &O::cbIntroAviAbort},
    {"cbImgTransparent", &O::cbImgTransparent},
    {"eIntroExeFile", &O::eIntroExeFile},
    {"pDeskColor", &O::pDeskColor},
    {"cbCoverTaskBar", &O::cbCoverTaskBar},
    {"cbMusicInterrupt", &O::cbMusicInterrupt},
    {"cbMusicResume", &O::cbMusicResume},
    {"rgIntroVideoSize", &O::rgIntroVideoSize},
    {"udIntroVideoWidth", &O::udIntroVideoWidth, {10, 4000}},
    {"udIntroVideoHeight", &O::udIntroVideoHeight, {10, 4000}},
    {"IntroPos", &O::IntroPos},
    {"MsgWndWidth", &O::MsgWndWidth, {0, 2000}},
    {"MsgWndHeight", &O::MsgWndHeight, {0, 2000}},
    {"MsgWndStoreSize", &O::MsgWndStoreSize},
    {"UseMsgWndColorMemo", &O::UseMsgWndColorMemo},
    {"MsgWndColorMemo", &O::MsgWndColorMemo},
    {"UseMsgWndColorTitle", &O::UseMsgWndColorTitle},
    {"MsgWndColorTitle", &O::MsgWndColorTitle},
    {"UseMsgWndTitleTextColor", &O::UseMsgWndTitleTextColor},
    {"MsgWndTitleTextColor", &O::MsgWndTitleTextColor},
    {"UseMsgWndColor", &O::UseMsgWndColor},
    {"MsgWndColor", &O::MsgWndColor},
    {"ImgWndWidth", &O::ImgWndWidth, {0, 2000}},
    {"ImgWndHeight", &O::ImgWndHeight, {0, 2000}},
    {"ImgWndStoreSize", &O::ImgWndStoreSize},
    {"ImgWndColor", &O::ImgWndColor},
};

constexpr std::array IntroKinds = {"Text", "Bild", "Video", "Programm"};

/// Reads one option; a missing key leaves the value as it is.
struct TOptionReader {
    void operator()(QString& value) const { value = Settings.ReadString(Option.Key, value); }
    void operator()(bool& value) const { value = Settings.ReadBool(Option.Key, value); }
    void operator()(int& value) const { value = Settings.ReadInteger(Option.Key, value); }
    void operator()(TColor& value) const { value = Settings.ReadColor(Option.Key, value); }
    void operator()(TAutoRunType& value) const { value = StrToAutoRunType(Settings.ReadString(Option.Key), value); }

    void operator()(TOptionRows& rows) const {
        for (const QString& item : FromCommaText(Settings.ReadString(Option.Key))) {
            if (item.isEmpty())
                continue;
            QStringList& cells = rows.emplace_back(item.split(u'\t'));
            cells.resize(std::max<qsizetype>(cells.size(), Option.Cells));
        }
    }

    void operator()(TIntroSteps& steps) const {
        for (size_t i = 0; i < IntroKinds.size(); ++i) {
            const QString key = Option.Key + QString::number(i);
            if (const QString kind = Settings.ReadString(key); !kind.isEmpty())
                steps += {kind, Settings.ReadBool(key + "Chk", false), Settings.ReadBool(key + "HideDesk", false)};
        }
    }

    const TStreamIni& Settings;
    const TOption& Option;
};

/// Writes one option.
struct TOptionWriter {
    void operator()(const QString& value) const { Settings.WriteString(Key, value); }
    void operator()(bool value) const { Settings.WriteBool(Key, value); }
    void operator()(int value) const { Settings.WriteInteger(Key, value); }
    void operator()(TColor value) const { Settings.WriteColor(Key, value); }
    void operator()(TAutoRunType value) const { Settings.WriteString(Key, AutoRunTypeToStr(value)); }

    void operator()(const TOptionRows& rows) const {
        QStringList items;
        for (const QStringList& cells : rows)
            items += cells.join(u'\t');
        Settings.WriteString(Key, ToCommaText(items));
    }

    void operator()(const TIntroSteps& steps) const {
        for (size_t i = 0; i < IntroKinds.size(); ++i) {
            const QString key = Key + QString::number(i);
            const TIntroStep step = steps.value(i);
            Settings.WriteString(key, step.Kind);
            Settings.WriteBool(key + "Chk", step.Shown);
            Settings.WriteBool(key + "HideDesk", step.HideDesktop);
        }
    }

    TStreamIni& Settings;
    QString Key;
};

TProjectOptions ReadOver(TProjectOptions options, const TStreamIni& settings) {
    for (const TOption& option : Options)
        std::visit([&](auto member) { TOptionReader{settings, option}(options.*member); }, option.Member);
    return options;
}

} // namespace

TProjectOptions TProjectOptions::ForEditor(const TStreamIni& settings) {
    TProjectOptions options = ReadOver({}, settings);
    for (const TOption& option : Options) {
        if (const auto* number = std::get_if<int O::*>(&option.Member))
            options.** number = std::clamp(options.**number, option.Range.Min, option.Range.Max);
    }
    for (const QString kind : IntroKinds) {
        if (std::ranges::none_of(options.IntroPos, [&](const TIntroStep& step) { return SameText(step.Kind, kind); }))
            options.IntroPos += {kind};
    }
    return options;
}

TProjectOptions TProjectOptions::ForPlayer(const TStreamIni& settings) {
    return ReadOver({.eCDName = {}, .DestPathIdx = 0}, settings);
}

void TProjectOptions::Write(TStreamIni& settings) const {
    for (const TOption& option : Options)
        std::visit([&](auto member) { TOptionWriter{settings, option.Key}(this->*member); }, option.Member);
}
