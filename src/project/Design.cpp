#include "project/Design.h"

#include "menu/controls/QivImage.h"
#include "menu/model/JixTypes.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/MenuClasses.h"
#include "toolkit/components/ComponentStream.h"

namespace {

constexpr QSize NewPageSize(550, 400);

template <typename T>
T* CreateFixed(TJixPanel& window, QWidget& parent, const char* name) {
    auto* control = new T(&parent);
    control->SetOwner(&window);
    control->SetName(name);
    return control;
}

} // namespace

TDesign::~TDesign() {
    delete FWindow;
}

std::unique_ptr<TJixPanel> TDesign::NewWindow() {
    RegisterMenuClasses();
    auto window = std::make_unique<TJixPanel>();
    window->SetBevelOuter(bvNone);
    window->SetDesigning(true);
    return window;
}

TReadHooks TDesign::ReadHooks(const TJixPanel& window) {
    const auto takeFreeName = [&window](TControl&, QString& name) {
        if (FindComponent(&window, name))
            name = GetUniqueName(window, name);
    };
    return {.OnSetName = takeFreeName, .OnError = IgnoreReadError};
}

void TDesign::Replace(std::unique_ptr<TJixPanel> window, const TDesignOptions& options) {
    if (!FindComponent<TQivImage>(window.get(), WindowFillName) ||
        !FindComponent<TJixPanel>(window.get(), MainPanelName) || !FindComponent<TQivImage>(window.get(), MainFillName))
        throw EReadError("Die Oberfläche ist unvollständig.");

    Clear();
    FWindow = window.release();
    Options = options;
    FWindow->SetColor(fillEdWindow()->Color());
    for (TControl* control : ComponentsOf(FWindow)) {
        if (TJixObject* object = JixObjectOf(control))
            object->SetDesigning(true);
    }
    UpdateWindowSize();
    emit OnLoaded();
}

void TDesign::Reset() {
    auto window = NewWindow();
    auto* windowFill = CreateFixed<TQivImage>(*window, *window, WindowFillName);
    windowFill->SetStyle(isGradient);
    windowFill->SetAlign(alClient);

    auto* page = CreateFixed<TJixPanel>(*window, *window, MainPanelName);
    page->SetBevelOuter(bvNone);
    page->SetFont(DefaultObjectFont());
    page->SetBounds(0, 0, NewPageSize.width(), NewPageSize.height());
    page->SetColor(clWhite);

    auto* pageFill = CreateFixed<TQivImage>(*window, *page, MainFillName);
    pageFill->SetStyle(isColor);
    pageFill->SetColor(page->Color());
    pageFill->SetAlign(alClient);
    Replace(std::move(window), {});
}

void TDesign::Clear() {
    if (FWindow)
        emit OnClearing();
    delete FWindow;
    Options = {};
}

TJixPanel* TDesign::pEdWindow() const {
    return FWindow;
}

TQivImage* TDesign::fillEdWindow() const {
    return FindComponent<TQivImage>(FWindow, WindowFillName);
}

TJixPanel* TDesign::pEdMain() const {
    return FindComponent<TJixPanel>(FWindow, MainPanelName);
}

TQivImage* TDesign::fillEdMain() const {
    return FindComponent<TQivImage>(FWindow, MainFillName);
}

QList<TControl*> TDesign::Objects() const {
    QList<TControl*> objects = ComponentsOf(FWindow);
    objects.removeIf([page = pEdMain()](TControl* control) { return control == page || !JixObjectOf(control); });
    return objects;
}

TJixMemo* TDesign::GetToolTipCtrl() const {
    return FindComponent<TJixMemo>(FWindow, MakeObjectName(Options.ptWndToolTipCtrl));
}

void TDesign::UpdateWindowSize() {
    const TJixPanel& page = *pEdMain();
    const int margins = 2 * page.Top();
    FWindow->SetBounds(FWindow->Left(), FWindow->Top(), page.Width() + margins, page.Height() + margins);
}

QByteArray TDesign::PageObjects() const {
    return WriteComponentsToStream(FWindow, FWindow->Controls());
}

QString GetUniqueName(const TJixPanel& window, QString base) {
    if (base.isEmpty())
        base = "Obj";
    if (!base.startsWith(ObjectNamePrefix, Qt::CaseInsensitive))
        base.prepend(ObjectNamePrefix);
    while (base.back() >= u'0' && base.back() <= u'9')
        base.chop(1);
    return UniqueComponentName(&window, base);
}
