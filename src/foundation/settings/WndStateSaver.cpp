#include "foundation/settings/WndStateSaver.h"

#include "foundation/settings/GormPathList.h"
#include "foundation/widgets/Placement.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Numbers.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace {

const QString Section = "WndStates";

bool IsSizeable(const QWidget& form) {
    const bool fixedByLayout = form.layout() && form.layout()->sizeConstraint() == QLayout::SetFixedSize;
    const bool fixedByFrame = form.windowFlags() & (Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    return !fixedByLayout && !fixedByFrame && form.minimumSize() != form.maximumSize();
}

bool HasStates(const QWidget& form) {
    if (form.windowType() == Qt::Tool || form.windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    return form.windowType() != Qt::Dialog || IsSizeable(form);
}

std::optional<int> ReadNumber(const TCustomIniFile& ini, const QString& key) {
    return TryStrToInt(ini.ReadString(Section, key));
}

/// Along one axis: the stored start, or else the middle, moved into the work area. The window's start wins over its
/// end, since the title bar is there.
int StartWithin(std::optional<int> stored, int length, int areaStart, int areaLength) {
    const int lastStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(stored.value_or((areaStart + lastStart) / 2), lastStart));
}

/// An event handler or a destructor has nobody to pass a failure to, and the window works without its state.
void WithoutThrowing(const auto& work) {
    try {
        work();
    } catch (const Exception& error) {
        qWarning("%s", error.what());
    }
}

} // namespace

TWndStateSaver::TWndStateSaver(QWidget* form) : QObject(form) {
    form->installEventFilter(this);
}

TWndStateSaver::~TWndStateSaver() {
    // A window that was never shown has nothing to add to what is stored.
    if (AutoSave && FWasShown && !IniName.isEmpty())
        WithoutThrowing([this] { SaveWndState(); });
}

bool TWndStateSaver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !FWasShown) {
        FWasShown = true;
        FClassName = watched->metaObject()->className();
        if (AutoLoad && !FLoaded && !IniName.isEmpty())
            WithoutThrowing([this] { DoLoadWndState(); });
    }
    return false;
}

void TWndStateSaver::SetIniNameAndFormat(const TGormPathList& paths) {
    IniName = paths.IniName();
    IniFormat = paths.IniFormat;
}

void TWndStateSaver::LoadWndState(const QString& iniName, TQivIniFormat iniFormat) {
    IniName = iniName;
    IniFormat = iniFormat;
    DoLoadWndState();
}

void TWndStateSaver::LoadWndState(const TGormPathList& paths) {
    LoadWndState(paths.IniName(), paths.IniFormat);
}

void TWndStateSaver::DoLoadWndState() {
    RequireIniName();
    if (Enabled)
        LoadFromIni(TQivIni(IniName, IniFormat));
}

void TWndStateSaver::SaveWndState() const {
    RequireIniName();
    if (!Enabled)
        return;
    TQivIni ini(IniName, IniFormat);
    SaveToIni(ini);
}

void TWndStateSaver::RequireIniName() const {
    if (IniName.isEmpty())
        throw EInvalidOperation(objectName() + ": IniName darf nicht leer sein. Setzen z.B. in OnFormCreate.");
}

QString TWndStateSaver::Prefix() const {
    const QString className = FWasShown ? FClassName : Form().metaObject()->className();
    const QString prefix = SaveInstance ? Form().objectName() : className;
    if (prefix.isEmpty()) {
        throw EInvalidOperation(objectName() + ": Das Form dessen WindowState gespeicht werden soll hat keinen Namen. "
                                               "Namen vergeben oder SaveInstance := true");
    }
    return prefix;
}

void TWndStateSaver::LoadFromIni(const TCustomIniFile& ini) {
    if (!Enabled)
        return;
    const QString prefix = Prefix();
    FLoaded = true;
    LoadGeometry(ini, prefix);

    FPendingState.reset();
    if (const std::optional<int> state = ReadNumber(ini, prefix + "State"); state && *state != -1)
        FPendingState = *state == wsMinimized || *state == wsMaximized ? TWindowState(*state) : wsNormal;
    else if (DefState != wsNormal)
        FPendingState = DefState;
    if (AutoLoadStateProp)
        SetWindowStateProperty();
}

void TWndStateSaver::LoadGeometry(const TCustomIniFile& ini, const QString& prefix) {
    QWidget& form = Form();
    const QRect area = form.screen()->availableGeometry();
    const QMargins frame = ExpectedFrame(form);
    // Until it is first shown, a window that nobody has sized does not know how large it will be.
    if (!form.testAttribute(Qt::WA_Resized) && !FWasShown)
        form.adjustSize();

    if (SaveSize && IsSizeable(form)) {
        const QSize room = area.size().shrunkBy(frame);
        const int width = ReadNumber(ini, prefix + "Width").value_or(DefWidth);
        const int height = ReadNumber(ini, prefix + "Height").value_or(DefHeight);
        form.resize(width > 0 ? std::min(width, room.width()) : form.width(),
                    height > 0 ? std::min(height, room.height()) : form.height());
    }

    const QSize outer = form.size().grownBy(frame);
    const auto stored = [&](const char* key) { return SavePosition ? ReadNumber(ini, prefix + key) : std::nullopt; };
    MoveFrame(form, {StartWithin(stored("Left"), outer.width(), area.left(), area.width()),
                     StartWithin(stored("Top"), outer.height(), area.top(), area.height())});
}

void TWndStateSaver::SetWindowStateProperty() {
    if (!SaveState || !FPendingState || !HasStates(Form()))
        return;
    constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    Form().setWindowState(states[*FPendingState]);
    FPendingState.reset();
}

void TWndStateSaver::SaveToIni(TCustomIniFile& ini) const {
    if (!Enabled)
        return;
    const QWidget& form = Form();
    const QString prefix = Prefix();
    if (SaveState && HasStates(form)) {
        const TWindowState ifMinimized = StoreMinimized ? wsMinimized : wsNormal;
        const TWindowState otherwise = form.isMaximized() ? wsMaximized : wsNormal;
        ini.WriteInteger(Section, prefix + "State", form.isMinimized() ? ifMinimized : otherwise);
    }

    if (form.isMaximized() || form.isFullScreen())
        return;
    if (SaveSize && IsSizeable(form)) {
        ini.WriteInteger(Section, prefix + "Height", form.height());
        ini.WriteInteger(Section, prefix + "Width", form.width());
    }
    if (SavePosition) {
        ini.WriteInteger(Section, prefix + "Top", form.y());
        ini.WriteInteger(Section, prefix + "Left", form.x());
    }
}
